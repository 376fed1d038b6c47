# The modules and the layers between them.
#
# Each folder under src/ is one module, built as a library of its own:
# module_<folder> with "/" as "_" (src/ui/shell is module_ui_shell). The
# table in src/CMakeLists.txt declares them from the bottom up, each with the
# modules it builds on; a module may include itself and what those may
# include, and nothing else. Programs outside src/ link the deedwell_*
# libraries that gather them (deedwell_rules, deedwell_lives, deedwell_ui,
# deedwell_audio).
#
# The build holds the table. A module's sources do not see src/: they see a
# folder of their own, build/layers/<folder>/ ("/" as "_" again), holding
# links to the folders they may include and to no other, so an include
# against the table fails to compile ("selling/Offers.h: No such file or
# directory"). Programs and libraries outside src/ (tests, benchmarks,
# tools) see the whole of src/.
#
# A module's .cpp files (and for a Qt module its .h, .ui and .qrc files, for
# moc, uic and rcc) are picked up by glob, so adding a file needs no edit here.

set(DEEDWELL_LAYERS_DIR ${CMAKE_BINARY_DIR}/layers)

# deedwell_module(<folder> [QT] [PROGRAM <executable>] [DEPENDS <folder>...])
#   QT       the module is Qt's: moc, uic and rcc run, and it links Qt Widgets
#   PROGRAM  the module is an executable of that name rather than a library
#   DEPENDS  the modules it builds on, each declared above it
function(deedwell_module folder)
  cmake_parse_arguments(PARSE_ARGV 1 arg "QT" "PROGRAM" "DEPENDS")
  string(REPLACE "/" "_" id ${folder})

  # What the module may include: itself and all its dependencies reach.
  set(reach ${folder})
  set(libraries)
  foreach(dependency IN LISTS arg_DEPENDS)
    get_property(declared GLOBAL PROPERTY DEEDWELL_REACH_${dependency} SET)
    if(NOT declared)
      message(FATAL_ERROR "Module ${folder} builds on ${dependency}, "
                          "which is not declared above it")
    endif()
    get_property(dependencyReach GLOBAL PROPERTY DEEDWELL_REACH_${dependency})
    list(APPEND reach ${dependencyReach})
    string(REPLACE "/" "_" dependencyId ${dependency})
    list(APPEND libraries module_${dependencyId})
  endforeach()
  list(REMOVE_DUPLICATES reach)
  list(SORT reach)
  set_property(GLOBAL PROPERTY DEEDWELL_REACH_${folder} ${reach})
  set_property(GLOBAL APPEND PROPERTY DEEDWELL_MODULES ${folder})

  # The module's own view of src/: one link per folder it may include.
  set(root ${DEEDWELL_LAYERS_DIR}/${id})
  file(REMOVE_RECURSE ${root})
  foreach(reached IN LISTS reach)
    get_filename_component(parent ${root}/${reached} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${reached} ${root}/${reached} SYMBOLIC)
  endforeach()

  set(dir ${CMAKE_SOURCE_DIR}/src/${folder})
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(arg_QT)
    file(GLOB forms CONFIGURE_DEPENDS ${dir}/*.h ${dir}/*.ui ${dir}/*.qrc)
  endif()

  if(arg_PROGRAM)
    set(target ${arg_PROGRAM})
    add_executable(${target} ${sources} ${forms})
  elseif(sources)
    set(target module_${id})
    add_library(${target} STATIC ${sources} ${forms})
  else()
    # Headers alone: nothing to compile, but the others link it by name.
    set(target module_${id})
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${target} INTERFACE ${libraries})
    return()
  endif()

  target_include_directories(${target} PRIVATE ${root})
  # Code outside src/ that links a module sees src/ whole; the modules
  # linking one another take only its code (LINK_ONLY), never its view.
  if(NOT arg_PROGRAM)
    target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR}/src)
  endif()
  foreach(library IN LISTS libraries)
    target_link_libraries(${target} PUBLIC $<LINK_ONLY:${library}>)
  endforeach()
  if(arg_QT)
    set_target_properties(${target} PROPERTIES AUTOMOC ON AUTOUIC ON AUTORCC ON)
    target_link_libraries(${target} PUBLIC Qt6::Widgets)
  endif()
endfunction()

# Writes the table as declared so far, for cmake/CheckLayers.cmake: the
# modules, and what each may include.
function(deedwell_write_module_table path)
  get_property(modules GLOBAL PROPERTY DEEDWELL_MODULES)
  set(text "set(DEEDWELL_MODULES ${modules})\n")
  foreach(module IN LISTS modules)
    get_property(reach GLOBAL PROPERTY DEEDWELL_REACH_${module})
    string(APPEND text "set(DEEDWELL_REACH_${module} ${reach})\n")
  endforeach()
  file(CONFIGURE OUTPUT ${path} CONTENT "${text}")
endfunction()
