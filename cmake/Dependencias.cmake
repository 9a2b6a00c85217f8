# Third-party libraries: Debian's packages on Linux, vcpkg's on Windows (vcpkg.json).
# Qt Test only for the tests and benchmarks (a Windows build for installing has neither).
set(rz_qt Core Gui Widgets PrintSupport Svg)
if(RZ_TESTS OR RZ_BENCH)
    list(APPEND rz_qt Test)
endif()
find_package(Qt6 6.4 REQUIRED COMPONENTS ${rz_qt})
set(CMAKE_AUTOMOC ON)
set(CMAKE_AUTORCC ON)

find_package(SQLite3 REQUIRED)
find_package(ODBC REQUIRED)
find_package(Threads REQUIRED)

# SOCI. vcpkg's (the Windows build, see vcpkg.json) comes with a CMake config, shared or
# static; Debian's ships neither that nor a pkg-config file.
find_package(SOCI CONFIG QUIET)
if(SOCI_FOUND)
    add_library(SOCI::core INTERFACE IMPORTED)
    target_link_libraries(SOCI::core INTERFACE
        $<IF:$<TARGET_EXISTS:SOCI::soci_core>,SOCI::soci_core,SOCI::soci_core_static>)
    add_library(SOCI::sqlite3 INTERFACE IMPORTED)
    target_link_libraries(SOCI::sqlite3 INTERFACE SOCI::core SQLite::SQLite3
        $<IF:$<TARGET_EXISTS:SOCI::soci_sqlite3>,SOCI::soci_sqlite3,SOCI::soci_sqlite3_static>)
else()
    find_path(SOCI_INCLUDE_DIR soci/soci.h REQUIRED)
    find_library(SOCI_CORE_LIBRARY soci_core REQUIRED)
    find_library(SOCI_SQLITE3_LIBRARY soci_sqlite3 REQUIRED)

    add_library(SOCI::core UNKNOWN IMPORTED)
    set_target_properties(SOCI::core PROPERTIES
        IMPORTED_LOCATION "${SOCI_CORE_LIBRARY}"
        INTERFACE_INCLUDE_DIRECTORIES "${SOCI_INCLUDE_DIR}"
        INTERFACE_LINK_LIBRARIES "${CMAKE_DL_LIBS}")
    add_library(SOCI::sqlite3 UNKNOWN IMPORTED)
    set_target_properties(SOCI::sqlite3 PROPERTIES
        IMPORTED_LOCATION "${SOCI_SQLITE3_LIBRARY}"
        INTERFACE_LINK_LIBRARIES "SOCI::core;SQLite::SQLite3")
endif()
# SQL Server is reached through the ODBC API itself (see data/EnlaceOdbc.cpp for why).

if(RZ_TESTS)
    find_package(GTest REQUIRED)
endif()
