# Qt belongs to the windows: no source file of the engine outside its views/ folder may
# include a Qt header, so the core stays plain C++.
#   cmake -DROOT=engine -P no_qt_includes.cmake      fails, naming each Qt include
#   cmake -DSELF_CHECK=folder -P no_qt_includes.cmake checks the check on files it writes

# The files below root, outside root/views/, that include a Qt header, sorted.
function(find_qt_includes root result)
    file(GLOB_RECURSE sources RELATIVE "${root}" "${root}/*.h" "${root}/*.cpp" "${root}/*.in")
    list(SORT sources)
    set(found)
    foreach(source IN LISTS sources)
        if(source MATCHES "^views/")
            continue()
        endif()
        file(STRINGS "${root}/${source}" includes REGEX "^[ \t]*#[ \t]*include")
        foreach(line IN LISTS includes)
            # <QString>, <QtGui/QImage>, <QtCore> and the old lower-case <qstring.h>.
            if(line MATCHES "include[ \t]*[<\"](Q[A-Za-z]+[>/\"]|q[a-z0-9_]*\\.h[>\"])")
                message("${source}: ${line}")
                list(APPEND found "${source}")
            endif()
        endforeach()
    endforeach()
    list(REMOVE_DUPLICATES found)
    set(${result} "${found}" PARENT_SCOPE)
endfunction()

if(DEFINED SELF_CHECK)
    file(REMOVE_RECURSE "${SELF_CHECK}")
    file(WRITE "${SELF_CHECK}/a.h" "#pragma once\n#include <QString>\n")
    file(WRITE "${SELF_CHECK}/show/b.cpp" "#include <vector>\n  #  include <QtGui/QImage>\n")
    file(WRITE "${SELF_CHECK}/c.cpp" "#include \"qglobal.h\"\n")
    file(WRITE "${SELF_CHECK}/d.h.in" "#include <QtCore>\n")
    file(WRITE "${SELF_CHECK}/clean.cpp"
         "#include <queue>\n#include \"engine/show/show_view.h\"\n// #include <QString>\n")
    file(WRITE "${SELF_CHECK}/views/window.cpp" "#include <QWidget>\n")
    find_qt_includes("${SELF_CHECK}" found)
    if(NOT found STREQUAL "a.h;c.cpp;d.h.in;show/b.cpp")
        message(FATAL_ERROR "Die Prüfung fand: ${found}")
    endif()
    return()
endif()

find_qt_includes("${ROOT}" found)
if(found)
    message(FATAL_ERROR "Qt eingebunden außerhalb von views/: ${found}")
endif()
