# What an installation holds and the packages CPack makes of it.
#
# The program works in the folder it is started from, so what is installed is the program and
# the files that each user's working folder receives; a launcher prepares that folder and
# starts the program in it (empaque/rizeveriroredo, or rizeveriroredo.cmd on Windows).
#
# Linux, following the FHS (cpack -G DEB in build-deb, see scripts/paquete.sh):
#   bin/rizeveriroredo                   the launcher, the command of the menu entry
#   lib/rizeveriroredo/                  the program, GeneraDemo and preparar-carpeta.sh, which
#                                        only the launcher runs
#   share/rizeveriroredo/                the report files and the manual (dist/), copied into
#                                        each working folder
#   share/applications/, share/icons/    the menu entry and its icon
#   share/man/man1/, share/doc/          the launcher's manual page, copyright and changelog
# Windows (cpack -G ZIP or NSIS): bin/ holds the programs, every DLL they need and
# rizeveriroredo.cmd; share/rizeveriroredo/ the same files as on Linux.

set(RZ_PAQUETE rizeveriroredo)
set(RZ_EMPAQUE ${PROJECT_SOURCE_DIR}/empaque)
# The launchers find these folders from their own place: keep them in step with them.
set(RZ_DATOS share/${RZ_PAQUETE})
if(WIN32)
    set(RZ_PROGRAMAS bin)
else()
    set(RZ_PROGRAMAS lib/${RZ_PAQUETE})
endif()

set(rz_permisos_carpetas OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                         WORLD_READ WORLD_EXECUTE)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${rz_permisos_carpetas})

install(DIRECTORY ${PROJECT_SOURCE_DIR}/dist/ DESTINATION ${RZ_DATOS})

if(WIN32)
    install(TARGETS Rizeveriroredo GeneraDemo RUNTIME_DEPENDENCY_SET rz_bibliotecas
            RUNTIME DESTINATION ${RZ_PROGRAMAS}
            # The program's exported symbols give an import library; nobody links to it.
            ARCHIVE DESTINATION lib EXCLUDE_FROM_ALL)
    install(PROGRAMS ${RZ_EMPAQUE}/rizeveriroredo.cmd DESTINATION bin)
    # The DLLs of SOCI, SQLite and the rest, from vcpkg's folder (or the bin folders of
    # CMAKE_PREFIX_PATH); Windows' own stay out.
    if(DEFINED VCPKG_INSTALLED_DIR)
        set(rz_carpetas_dll "${VCPKG_INSTALLED_DIR}/${VCPKG_TARGET_TRIPLET}/bin")
    else()
        list(TRANSFORM CMAKE_PREFIX_PATH APPEND /bin OUTPUT_VARIABLE rz_carpetas_dll)
    endif()
    install(RUNTIME_DEPENDENCY_SET rz_bibliotecas DESTINATION bin
            PRE_EXCLUDE_REGEXES "api-ms-" "ext-ms-"
            POST_EXCLUDE_REGEXES ".*[Ss]ystem32/.*\\.dll"
            DIRECTORIES ${rz_carpetas_dll})
    # Qt's DLLs, its plugins (windows platform, styles, image formats, SVG icons, printing)
    # and its Spanish translations, by windeployqt.
    qt_generate_deploy_app_script(TARGET Rizeveriroredo OUTPUT_SCRIPT rz_despliegue_qt)
    install(SCRIPT ${rz_despliegue_qt})
    # The compiler's run-time DLLs.
    set(CMAKE_INSTALL_SYSTEM_RUNTIME_DESTINATION bin)
    include(InstallRequiredSystemLibraries)
else()
    install(TARGETS Rizeveriroredo GeneraDemo RUNTIME DESTINATION ${RZ_PROGRAMAS})
    install(PROGRAMS ${RZ_EMPAQUE}/rizeveriroredo DESTINATION bin)
    install(PROGRAMS ${PROJECT_SOURCE_DIR}/scripts/preparar-carpeta.sh DESTINATION ${RZ_PROGRAMAS})
    install(FILES ${RZ_EMPAQUE}/rizeveriroredo.desktop DESTINATION share/applications)
    install(FILES ${RZ_EMPAQUE}/rizeveriroredo.svg DESTINATION share/icons/hicolor/scalable/apps)

    # The packaged changelog starts with this version: a version raised in project() without
    # its changelog entry stops here rather than in a package that contradicts itself.
    file(STRINGS ${RZ_EMPAQUE}/changelog rz_cambio LIMIT_COUNT 1)
    string(REPLACE "." "\\." rz_version "${PROJECT_VERSION}")
    if(NOT rz_cambio MATCHES "^${RZ_PAQUETE} \\(${rz_version}\\) ")
        message(FATAL_ERROR "empaque/changelog starts with \"${rz_cambio}\"; add an entry for "
                            "version ${PROJECT_VERSION} at its top.")
    endif()

    # Debian keeps manual pages and changelogs compressed, with no name or time inside.
    set(rz_comprimidos ${CMAKE_BINARY_DIR}/empaque)
    file(MAKE_DIRECTORY ${rz_comprimidos})
    foreach(par "rizeveriroredo.1;rizeveriroredo.1.gz" "changelog;changelog.gz")
        list(GET par 0 original)
        list(GET par 1 comprimido)
        execute_process(COMMAND gzip -9 -n -c INPUT_FILE ${RZ_EMPAQUE}/${original}
                        OUTPUT_FILE ${rz_comprimidos}/${comprimido} COMMAND_ERROR_IS_FATAL ANY)
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${RZ_EMPAQUE}/${original})
    endforeach()
    install(FILES ${rz_comprimidos}/rizeveriroredo.1.gz DESTINATION share/man/man1)
    install(FILES ${RZ_EMPAQUE}/copyright ${rz_comprimidos}/changelog.gz
                  ${PROJECT_SOURCE_DIR}/README.md
            DESTINATION share/doc/${RZ_PAQUETE})
endif()

# --- Packages ------------------------------------------------------------------------------
set(CPACK_PACKAGE_NAME ${RZ_PAQUETE})
set(CPACK_PACKAGE_VENDOR "Rizeveriroredo")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT
    "Seed f2ac8129 maintainers <maintainers@users.noreply.c-seed-f2ac8129.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "administración de usuarios de los sistemas de nómina y personal")
# Debian wants the lines of the description within 80 columns.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Herramienta de escritorio para las cuentas de usuario de los sistemas de\n"
    "nómina y personal que comparten una base de datos de SQL Server por\n"
    "empresa: usuarios, passwords con historial y vencimiento, perfiles, la\n"
    "política de passwords, la bitácora y siete reportes. Trae una empresa de\n"
    "demostración con su propio motor de base de datos (SQLite).\n"
    "La orden rizeveriroredo prepara la carpeta de trabajo del usuario\n"
    "(~/Rizeveriroredo) y abre el programa en ella.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY Rizeveriroredo)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${rz_permisos_carpetas})
if(WIN32)
    set(CPACK_GENERATOR ZIP)
    # The start-menu entry runs the launcher, which prepares %USERPROFILE%\Rizeveriroredo.
    set(CPACK_NSIS_DISPLAY_NAME Rizeveriroredo)
    set(CPACK_NSIS_CREATE_ICONS_EXTRA
        "CreateShortCut '$SMPROGRAMS\\\\$STARTMENU_FOLDER\\\\Rizeveriroredo.lnk' '$INSTDIR\\\\bin\\\\rizeveriroredo.cmd' '' '$INSTDIR\\\\bin\\\\Rizeveriroredo.exe'")
    set(CPACK_NSIS_DELETE_ICONS_EXTRA "Delete '$SMPROGRAMS\\\\$START_MENU\\\\Rizeveriroredo.lnk'")
else()
    set(CPACK_GENERATOR DEB)
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PACKAGE_SECTION misc)
    set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
    # The shared libraries' packages come from dpkg-shlibdeps. The screens are laid out for
    # Liberation Sans' metrics; FreeTDS is the ODBC driver for SQL Server, and Qt's
    # translations put its own dialogs in Spanish.
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "tdsodbc, qt6-translations-l10n")
endif()
include(CPack)
