@echo off
rem Starts the installed Rizeveriroredo on Windows, as empaque/rizeveriroredo does on Linux.
rem The program works in the folder it is started from, so this prepares the user's working
rem folder first (%USERPROFILE%\Rizeveriroredo, or RZ_CARPETA): the report files and the manual
rem that are missing and, when there is no config.ini, the demo company. Nothing the user has
rem there is overwritten: a shipped file that differs from the user's, and that the folder has
rem not been offered before, is put beside it as <name>.nuevo. The folder .ofrecidos keeps a
rem copy of each file as last offered.
setlocal
set "PROGRAMAS=%~dp0"
set "ARCHIVOS=%~dp0..\share\rizeveriroredo"
if not defined RZ_CARPETA set "RZ_CARPETA=%USERPROFILE%\Rizeveriroredo"
set "OFRECIDOS=%RZ_CARPETA%\.ofrecidos"
if not exist "%RZ_CARPETA%\Reportes" mkdir "%RZ_CARPETA%\Reportes"
if not exist "%OFRECIDOS%\Reportes" (
    mkdir "%OFRECIDOS%\Reportes"
    attrib +h "%OFRECIDOS%"
)
pushd "%ARCHIVOS%\Reportes"
for %%F in (*) do call :ofrece "%%~fF" "Reportes\%%F"
popd
call :ofrece "%ARCHIVOS%\darededuvevovu.rev" "darededuvevovu.rev"
if not exist "%RZ_CARPETA%\config.ini" (
    pushd "%RZ_CARPETA%"
    "%PROGRAMAS%GeneraDemo.exe" datos
    popd
)
cd /d "%RZ_CARPETA%"
start "" "%PROGRAMAS%Rizeveriroredo.exe"
exit /b 0

rem %1 the shipped file, %2 its path in the working folder.
:ofrece
if not exist "%RZ_CARPETA%\%~2" (
    copy /y "%~1" "%RZ_CARPETA%\%~2" >nul
    goto ofrecido
)
fc /b "%~1" "%RZ_CARPETA%\%~2" >nul 2>&1
if not errorlevel 1 goto ofrecido
rem fc gives 1 when the files differ and 2 when the last offered copy is missing.
fc /b "%~1" "%OFRECIDOS%\%~2" >nul 2>&1
if errorlevel 1 copy /y "%~1" "%RZ_CARPETA%\%~2.nuevo" >nul
:ofrecido
copy /y "%~1" "%OFRECIDOS%\%~2" >nul
exit /b 0
