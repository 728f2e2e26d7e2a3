# How a folder of src/ becomes a library and a QML module.

set(PARLOUR_PRECOMPILED_HEADERS
    <QColor> <QDateTime> <QImage> <QObject> <QPointer> <QQmlComponent> <QQuickItem> <QString> <QUrl>
    <QVector3D> <QtQml/qqmlprivate.h> <algorithm> <chrono> <coroutine> <deque> <functional> <map> <memory>
    <optional> <random> <vector>)

# Embeds the files that match the patterns under their paths from `base`: src/lobby/art/a.svg is ":/lobby/art/a.svg".
function(parlour_embed target name base)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${ARGN})
    if(files)
        qt_add_resources(${target} ${target}_${name} PREFIX / BASE ${base} FILES ${files})
    endif()
endfunction()

# Makes the current folder the static library `target` and the QML module `uri`, with every C++ file,
# QML file and SVG picture below it except the EXCLUDE files.
function(parlour_add_module target uri)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "USES;EXCLUDE")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp *.h)
    file(GLOB_RECURSE qml_files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.qml)
    list(REMOVE_ITEM sources "" ${arg_EXCLUDE})

    qt_add_library(${target} STATIC)
    # Qt 6.4's ahead-of-time compiler crashes on list bindings such as `buttons: [a, b]`.
    set_target_properties(${target} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    qt_add_qml_module(${target} URI ${uri} VERSION 1.0 RESOURCE_PREFIX /qt/qml NO_LINT NO_IMPORT_SCAN
                      SOURCES ${sources} QML_FILES ${qml_files})
    parlour_embed(${target} art ${PROJECT_SOURCE_DIR}/src *.svg)

    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC Qt6::Quick ${arg_USES})
    target_precompile_headers(${target} PRIVATE ${PARLOUR_PRECOMPILED_HEADERS})

    # The generated type registration includes each header by its bare name.
    file(GLOB_RECURSE folders *.h)
    list(TRANSFORM folders REPLACE "/[^/]*$" "")
    list(REMOVE_DUPLICATES folders)
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_qmltyperegistrations.cpp
                                PROPERTIES INCLUDE_DIRECTORIES "${folders}")

    string(REPLACE . _ plugin ${uri}Plugin)
    set_property(GLOBAL APPEND PROPERTY PARLOUR_QML_PLUGINS ${target}plugin)
    set_property(GLOBAL APPEND_STRING PROPERTY PARLOUR_QML_IMPORTS "Q_IMPORT_QML_PLUGIN(${plugin})\n")
endfunction()

# Links a program to the whole app, with the plugin of every QML module.
function(parlour_link_app program)
    get_property(plugins GLOBAL PROPERTY PARLOUR_QML_PLUGINS)
    get_property(imports GLOBAL PROPERTY PARLOUR_QML_IMPORTS)
    file(CONFIGURE OUTPUT qml_imports.cpp CONTENT "#include <QtQml/qqmlextensionplugin.h>\n${imports}")
    target_sources(${program} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/qml_imports.cpp)
    target_link_libraries(${program} PRIVATE parlour_app ${plugins})
endfunction()
