# SPDX-License-Identifier: GPL-3.0-or-later
# Exercises 1 to 4 (the chain from the road to the sums on the wall) and their tests.
set(FIRST_EXERCISE_SOURCES
  road_picture.cpp
  picture_words.cpp
  road_exercise.cpp
  comparison_exercise.cpp
  tiled_wall.cpp
  wall_exercise.cpp
  sums_exercise.cpp
)
set(FIRST_EXERCISE_TESTS
  tests/road_exercise_test.cpp
  tests/comparison_exercise_test.cpp
  tests/wall_exercise_test.cpp
  tests/sums_exercise_test.cpp
  tests/first_chain_test.cpp
)
