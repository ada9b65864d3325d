# Exercises 1 to 4 (the chain from the road to the sums on the wall) and their tests.
set(FIRST_EXERCISE_SOURCES exercises_pending_1_to_4.cpp)
set(FIRST_EXERCISE_TESTS)
