# SPDX-License-Identifier: GPL-3.0-or-later
# Exercises 5 to 9 (scales, equality, the fuel tank) and their tests.
set(LATER_EXERCISE_SOURCES
  scale_turn.cpp
  scale_figure.cpp
  scale_line_exercise.cpp
  scale_square_exercise.cpp
  scale_rectangle_exercise.cpp
  equality_exercise.cpp
  tank_cycle.cpp
  tank_exercise.cpp
  tank_product.cpp
)
set(LATER_EXERCISE_TESTS
  tests/scale_line_exercise_test.cpp
  tests/scale_square_exercise_test.cpp
  tests/scale_rectangle_exercise_test.cpp
  tests/equality_exercise_test.cpp
  tests/tank_exercise_test.cpp
)
