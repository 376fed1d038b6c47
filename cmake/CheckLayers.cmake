# Checks every #include "…" under a source folder against the table of
# modules: run as  cmake -DSOURCES=<src> -DTABLE=<reach.cmake> -P CheckLayers.cmake
# The build already refuses an include against the map in every file it
# compiles; this also reaches the headers no file of their own module
# includes, and names each offending line at once.
cmake_minimum_required(VERSION 3.25)
include(${TABLE})  # sets DEEDWELL_MODULES and DEEDWELL_REACH_<module>

# The module a path inside the source folder belongs to: its longest folder
# that is a module, or "" for none.
function(module_of path out)
  set(found "")
  foreach(module IN LISTS DEEDWELL_MODULES)
    string(LENGTH "${module}" length)
    string(LENGTH "${found}" foundLength)
    if(path MATCHES "^${module}/[^/]+$" AND length GREATER foundLength)
      set(found ${module})
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

get_filename_component(SOURCES ${SOURCES} ABSOLUTE)
set(faults)
file(GLOB_RECURSE files RELATIVE ${SOURCES} ${SOURCES}/*.h ${SOURCES}/*.cpp)
list(LENGTH files count)
if(count EQUAL 0)
  message(FATAL_ERROR "No sources under ${SOURCES}")
endif()
foreach(file IN LISTS files)
  module_of(${file} module)
  if(NOT module)
    continue()
  endif()
  file(STRINGS ${SOURCES}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" included "${line}")
    module_of(${included} target)
    if(target AND NOT target IN_LIST DEEDWELL_REACH_${module})
      list(APPEND faults "${file} (${module}) includes ${included} (${target})")
    endif()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Includes against the map of modules (src/CMakeLists.txt):\n  ${text}")
endif()
message(STATUS "${count} files hold to the map of modules")
