-- Tables of a company database for the embedded engine (SQLite), in the column order that
-- the program's positional inserts and "select *" rely on. Every text column compares as
-- SQL Server's default collation does (rz_ci: letter case and trailing blanks do not count);
-- the program registers that collation on each connection. Whole-number keys are declared
-- INT, not INTEGER: only perfiles.idPerfil takes its value from the database.

-- Accounts.
CREATE TABLE usuarios (
    usuario      VARCHAR(30)  COLLATE rz_ci NOT NULL PRIMARY KEY,
    descripcion  VARCHAR(100) COLLATE rz_ci,
    password     VARCHAR(50)  COLLATE rz_ci,
    expiracion   DATETIME
);

CREATE TABLE hpwd (
    usuario      VARCHAR(30)  COLLATE rz_ci NOT NULL,
    fch_modifico DATETIME     NOT NULL,
    password     VARCHAR(50)  COLLATE rz_ci
);
CREATE INDEX hpwd_usuario ON hpwd (usuario, fch_modifico);

CREATE TABLE ctrl_usuarios (
    dias_vigencia     INT,
    longitud_password INT,
    rotacion_password INT,
    requiere_numeros  INT,
    dias_aviso        INT
);

CREATE TABLE perfiles (
    idPerfil    INTEGER PRIMARY KEY AUTOINCREMENT,
    descripcion VARCHAR(60)   COLLATE rz_ci,
    sistema     VARCHAR(10)   COLLATE rz_ci,
    empresas    VARCHAR(2000) COLLATE rz_ci,
    nomina      VARCHAR(2000) COLLATE rz_ci,
    actualizar  CHAR(1)       COLLATE rz_ci,
    sueldo      CHAR(1)       COLLATE rz_ci
);

CREATE TABLE perfil_usuarios (
    idPerfil INT NOT NULL,
    usuario  VARCHAR(30) COLLATE rz_ci NOT NULL,
    PRIMARY KEY (idPerfil, usuario)
);
CREATE INDEX perfil_usuarios_usuario ON perfil_usuarios (usuario);

CREATE TABLE perfil_funcion (
    funcion  VARCHAR(10) COLLATE rz_ci NOT NULL,
    opcion   VARCHAR(10) COLLATE rz_ci NOT NULL,
    idPerfil INT NOT NULL,
    PRIMARY KEY (idPerfil, funcion, opcion)
);

CREATE TABLE perfil_centro (
    centro   CHAR(14) COLLATE rz_ci NOT NULL,
    idPerfil INT NOT NULL,
    PRIMARY KEY (idPerfil, centro)
);

-- Audit log shared with the business systems.
CREATE TABLE bitacora (
    empresa        INT,
    fecha          DATETIME,
    hora           CHAR(8)      COLLATE rz_ci,
    funcion        VARCHAR(10)  COLLATE rz_ci,
    empleado       INT,
    opcion         VARCHAR(10)  COLLATE rz_ci,
    valor_anterior VARCHAR(255) COLLATE rz_ci,
    valor_nuevo    VARCHAR(255) COLLATE rz_ci,
    usuario        VARCHAR(30)  COLLATE rz_ci,
    tabla          VARCHAR(60)  COLLATE rz_ci,
    llave          VARCHAR(60)  COLLATE rz_ci,
    sistema        VARCHAR(10)  COLLATE rz_ci
);
CREATE INDEX bitacora_fecha ON bitacora (empresa, fecha);
CREATE INDEX bitacora_usuario ON bitacora (usuario, fecha);

-- Catalogues of the business systems.
CREATE TABLE sistema (
    sistema VARCHAR(10) COLLATE rz_ci NOT NULL PRIMARY KEY,
    nombre  VARCHAR(60) COLLATE rz_ci
);

CREATE TABLE funciones (
    funcion     VARCHAR(10)  COLLATE rz_ci NOT NULL,
    descripcion VARCHAR(100) COLLATE rz_ci,
    sistema     VARCHAR(10)  COLLATE rz_ci NOT NULL,
    PRIMARY KEY (sistema, funcion)
);

CREATE TABLE opciones (
    opcion      VARCHAR(10)  COLLATE rz_ci NOT NULL,
    descripcion VARCHAR(100) COLLATE rz_ci,
    sistema     VARCHAR(10)  COLLATE rz_ci NOT NULL,
    funcion     VARCHAR(10)  COLLATE rz_ci NOT NULL,
    PRIMARY KEY (sistema, funcion, opcion)
);

CREATE TABLE empresas (
    empresa           INT NOT NULL PRIMARY KEY,
    nombre_empresa    VARCHAR(100) COLLATE rz_ci,
    registro_patronal VARCHAR(20)  COLLATE rz_ci
);

CREATE TABLE nominas (
    tiponom INT NOT NULL PRIMARY KEY,
    nomina  VARCHAR(60) COLLATE rz_ci
);

CREATE TABLE centros (
    centro   CHAR(14)     COLLATE rz_ci NOT NULL PRIMARY KEY,
    nomdepto VARCHAR(100) COLLATE rz_ci
);

CREATE TABLE empleados (
    empresa  INT NOT NULL,
    empleado INT NOT NULL,
    nombre   VARCHAR(100) COLLATE rz_ci,
    centro   CHAR(14)     COLLATE rz_ci,
    tiponom  INT,
    alta     DATETIME,
    PRIMARY KEY (empresa, empleado)
);
