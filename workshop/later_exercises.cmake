# Exercises 5 to 9 (scales, equality, the fuel tank) and their tests.
set(LATER_EXERCISE_SOURCES exercises_pending_5_to_9.cpp)
set(LATER_EXERCISE_TESTS)
