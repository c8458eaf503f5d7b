# The files of the game's libraries and of the sample-data generator that the unity build
# compiles on their own (cmake/Tz2Sources.cmake, tz2_unity). A file's own names (its anonymous
# namespace's structs, constants and helpers) that another file uses stand in a namespace named
# after the file, where no other file of a unit meets them (cmake/unity_check.py); a file listed
# here has its names where the files after it in its unit would meet them, for the reason given
# beside it. None needs to be now.
set(TZ2_UNITY_APART
)
