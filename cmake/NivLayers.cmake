# The program is built as layers (base, fieldbook, exchange, reports, app),
# each a library that links only the layers below it. A layer sees the
# headers of the layers it links and nothing else: its include folder holds
# links to exactly the headers listed for those layers, so a wrong-way
# include does not compile. The core layers see Qt Core's headers alone.

set(NIV_LAYER_INCLUDES ${CMAKE_BINARY_DIR}/layers)

# Qt Core without the include folder that also holds Qt Gui and Qt Widgets:
# <QtCore/...> and the class headers of Qt Core resolve, <QtWidgets/...>
# and <QWidget> do not.
get_target_property(_niv_qt_core_includes Qt6::Core INTERFACE_INCLUDE_DIRECTORIES)
get_target_property(_niv_qt_platform_includes Qt6::Platform INTERFACE_INCLUDE_DIRECTORIES)
set(_niv_qt_root "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_HEADERS}")
set(_niv_qtcore_only ${CMAKE_BINARY_DIR}/qtcore-only)
file(MAKE_DIRECTORY ${_niv_qtcore_only})
file(CREATE_LINK ${_niv_qt_root}/QtCore ${_niv_qtcore_only}/QtCore SYMBOLIC COPY_ON_ERROR)
set(_niv_qtcore_includes ${_niv_qtcore_only})
foreach(dir IN LISTS _niv_qt_core_includes _niv_qt_platform_includes)
  if(NOT dir STREQUAL _niv_qt_root)
    list(APPEND _niv_qtcore_includes ${dir})
  endif()
endforeach()
list(REMOVE_DUPLICATES _niv_qtcore_includes)
add_library(niv_qtcore INTERFACE)
target_include_directories(niv_qtcore SYSTEM INTERFACE ${_niv_qtcore_includes})
target_compile_definitions(niv_qtcore INTERFACE QT_CORE_LIB $<$<NOT:$<CONFIG:Debug>>:QT_NO_DEBUG>)
target_compile_options(niv_qtcore INTERFACE -fPIC)
# Linked without Qt Core's own include folders.
target_link_libraries(niv_qtcore INTERFACE $<LINK_ONLY:Qt6::Core>)

# niv_layer(<target> FOLDER <folder> SOURCES <files...> [LINKS <targets...>])
#
# A static library of the files listed, relative to the calling folder; the
# headers among them become visible, as "<folder>/<name>.h", to the layers
# that link it.
function(niv_layer target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "FOLDER" "SOURCES;LINKS")
  add_library(${target} STATIC ${arg_SOURCES})
  set(include_root ${NIV_LAYER_INCLUDES}/${target})
  # Made anew each time, so that a header taken off the list is gone.
  file(REMOVE_RECURSE ${include_root})
  foreach(source IN LISTS arg_SOURCES)
    if(source MATCHES "\\.h$")
      get_filename_component(absolute ${source} ABSOLUTE)
      get_filename_component(name ${source} NAME)
      get_filename_component(subfolder ${source} DIRECTORY)
      set(link ${include_root}/${arg_FOLDER})
      if(subfolder)
        set(link ${link}/${subfolder})
      endif()
      file(MAKE_DIRECTORY ${link})
      file(CREATE_LINK ${absolute} ${link}/${name} SYMBOLIC COPY_ON_ERROR)
    endif()
  endforeach()
  target_include_directories(${target} PUBLIC ${include_root})
  target_link_libraries(${target} PUBLIC ${arg_LINKS})
endfunction()

# A core layer: Qt Core only.
function(niv_core_layer target)
  niv_layer(${ARGV})
  target_link_libraries(${target} PUBLIC niv_qtcore)
  set_target_properties(${target} PROPERTIES AUTOMOC OFF)
endfunction()

# niv_core_resources(<target> <name> PREFIX <prefix> BASE <folder> FILES <files...>)
#
# Resources compiled into a core layer. Qt's compiled resources would pass
# on all of Qt Core's include folders to whatever links the layer; they pass
# on the layer's own view of Qt Core instead.
function(niv_core_resources target name)
  qt_add_resources(${target} ${name} ${ARGN} OUTPUT_TARGETS resource_targets)
  foreach(resource_target IN LISTS resource_targets)
    set_property(TARGET ${resource_target} PROPERTY INTERFACE_LINK_LIBRARIES niv_qtcore)
  endforeach()
endfunction()
