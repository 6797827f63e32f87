# virdana_qtcore_only: Qt Core for the pure parts of the program, so that a Gui, Widgets
# or PrintSupport include in them fails to compile, however it is spelt.
#
# Linking Qt6::Core is not enough: its include root holds every Qt module, so
# <QtWidgets/QWidget> or <QtGui/QImage> would still be found there. This target offers
# Qt Core's usage requirements with the root replaced by one of our own that holds
# nothing but QtCore.

set(_root "")
get_target_property(_core_dirs Qt6::Core INTERFACE_INCLUDE_DIRECTORIES)
get_target_property(_platform_dirs Qt6::Platform INTERFACE_INCLUDE_DIRECTORIES)
set(_dirs ${_core_dirs} ${_platform_dirs})
list(REMOVE_DUPLICATES _dirs)
foreach(_dir IN LISTS _dirs)
    if(IS_DIRECTORY "${_dir}/QtCore" AND IS_DIRECTORY "${_dir}/QtWidgets")
        set(_root "${_dir}")
    endif()
endforeach()
if(NOT _root)
    message(FATAL_ERROR "Qt's include root (the folder with QtCore and QtWidgets) is not "
                        "among Qt6::Core's include folders: ${_dirs}")
endif()

set(_own_root "${CMAKE_BINARY_DIR}/qtcore-only")
file(MAKE_DIRECTORY "${_own_root}")
file(CREATE_LINK "${_root}/QtCore" "${_own_root}/QtCore" SYMBOLIC)

set(_own_dirs "")
foreach(_dir IN LISTS _dirs)
    if(_dir STREQUAL _root)
        list(APPEND _own_dirs "${_own_root}")
    else()
        list(APPEND _own_dirs "${_dir}")
    endif()
endforeach()

add_library(virdana_qtcore_only INTERFACE)
target_include_directories(virdana_qtcore_only SYSTEM INTERFACE ${_own_dirs})
target_compile_definitions(virdana_qtcore_only
    INTERFACE $<TARGET_PROPERTY:Qt6::Core,INTERFACE_COMPILE_DEFINITIONS>)
target_compile_options(virdana_qtcore_only
    INTERFACE $<TARGET_PROPERTY:Qt6::Core,INTERFACE_COMPILE_OPTIONS>)
target_compile_features(virdana_qtcore_only
    INTERFACE $<TARGET_PROPERTY:Qt6::Platform,INTERFACE_COMPILE_FEATURES>)
# Linked, but none of Qt6::Core's own usage requirements come through.
target_link_libraries(virdana_qtcore_only INTERFACE $<LINK_ONLY:Qt6::Core>)
# Tells automoc which Qt this is.
set_property(TARGET virdana_qtcore_only PROPERTY INTERFACE_QT_MAJOR_VERSION 6)
