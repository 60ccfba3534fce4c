# The layers of src/, lowest first: the files that each holds, as globs below src/, and the layers and Qt
# modules that it links. The build makes a library of each, and an executable of the last;
# cmake/CheckLayers.cmake checks every include against the same table.

set(TAVIK_SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR})

# Records a layer in the global properties TAVIK_LAYERS, TAVIK_<name>_FILES, TAVIK_<name>_LINKS and
# TAVIK_<name>_MODULE: a module is loaded at run time, and no layer links it.
function(tavik_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "MODULE" "" "FILES;LINK")
    set(rescan)
    if(NOT CMAKE_SCRIPT_MODE_FILE)
        set(rescan CONFIGURE_DEPENDS)
    endif()
    list(TRANSFORM arg_FILES PREPEND ${TAVIK_SOURCE_DIR}/)
    file(GLOB_RECURSE files ${rescan} RELATIVE ${TAVIK_SOURCE_DIR} ${arg_FILES})
    list(FILTER files INCLUDE REGEX "\\.(h|cpp)$")
    set_property(GLOBAL APPEND PROPERTY TAVIK_LAYERS ${name})
    set_property(GLOBAL PROPERTY TAVIK_${name}_FILES ${files})
    set_property(GLOBAL PROPERTY TAVIK_${name}_LINKS ${arg_LINK})
    set_property(GLOBAL PROPERTY TAVIK_${name}_MODULE ${arg_MODULE})
endfunction()

# What the rules call outside the application, and what the on-device services ask the screens to show.
set(outside_interfaces platform/outside/OutsideServices.h platform/outside/ServiceScreens.h)

tavik_layer(tavik_base FILES platform/bus/* platform/runtime/* ${outside_interfaces} LINK Qt6::Core)
tavik_layer(tavik_system FILES platform/system/* LINK tavik_base Qt6::Gui)
tavik_layer(tavik_sound MODULE FILES platform/sound/* LINK tavik_base Qt6::Multimedia)
tavik_layer(tavik_ui FILES platform/ui/* LINK tavik_base Qt6::Widgets)
tavik_layer(tavik_network MODULE FILES platform/network/* LINK tavik_base Qt6::Network)
tavik_layer(tavik_outside FILES platform/outside/device/* LINK tavik_ui)

tavik_layer(tavik_rules
    FILES LevelData.* ImageData.* vos/* common/controller/* common/events/* common/interfaces/* common/model/*
          common/services/* common/utilities/* common/vos/*
    LINK tavik_base)
tavik_layer(tavik_view FILES ImageSet.* common/view/* LINK tavik_rules tavik_ui Qt6::Svg)
tavik_layer(tavik_app FILES Tavik.* common/context/* LINK tavik_view tavik_outside)
tavik_layer(tavik FILES main.cpp LINK tavik_app tavik_system)
