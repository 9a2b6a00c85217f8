-- Tables of a company database on Microsoft SQL Server, in the column order that the
-- program's positional inserts and "select *" rely on. Run it on an empty company database
-- (sqlcmd -S server -d database -i esquema-sqlserver.sql). The catalogue tables and
-- bitacora belong to the business systems: create them only where they do not exist yet.

-- Accounts.
CREATE TABLE usuarios (
    usuario      VARCHAR(30)  NOT NULL PRIMARY KEY,
    descripcion  VARCHAR(100) NULL,
    password     VARCHAR(50)  NULL,
    expiracion   DATETIME     NULL
);

CREATE TABLE hpwd (
    usuario      VARCHAR(30)  NOT NULL,
    fch_modifico DATETIME     NOT NULL,
    password     VARCHAR(50)  NULL
);
CREATE INDEX hpwd_usuario ON hpwd (usuario, fch_modifico);

CREATE TABLE ctrl_usuarios (
    dias_vigencia     INT NULL,
    longitud_password INT NULL,
    rotacion_password INT NULL,
    requiere_numeros  INT NULL,
    dias_aviso        INT NULL
);

CREATE TABLE perfiles (
    idPerfil    INT IDENTITY(1,1) NOT NULL PRIMARY KEY,
    descripcion VARCHAR(60)   NULL,
    sistema     VARCHAR(10)   NULL,
    empresas    VARCHAR(2000) NULL,
    nomina      VARCHAR(2000) NULL,
    actualizar  CHAR(1)       NULL,
    sueldo      CHAR(1)       NULL
);

CREATE TABLE perfil_usuarios (
    idPerfil INT NOT NULL,
    usuario  VARCHAR(30) NOT NULL,
    PRIMARY KEY (idPerfil, usuario)
);
CREATE INDEX perfil_usuarios_usuario ON perfil_usuarios (usuario);

CREATE TABLE perfil_funcion (
    funcion  VARCHAR(10) NOT NULL,
    opcion   VARCHAR(10) NOT NULL,
    idPerfil INT NOT NULL,
    PRIMARY KEY (idPerfil, funcion, opcion)
);

CREATE TABLE perfil_centro (
    centro   CHAR(14) NOT NULL,
    idPerfil INT NOT NULL,
    PRIMARY KEY (idPerfil, centro)
);

-- Audit log shared with the business systems.
CREATE TABLE bitacora (
    empresa        INT          NULL,
    fecha          DATETIME     NULL,
    hora           CHAR(8)      NULL,
    funcion        VARCHAR(10)  NULL,
    empleado       INT          NULL,
    opcion         VARCHAR(10)  NULL,
    valor_anterior VARCHAR(255) NULL,
    valor_nuevo    VARCHAR(255) NULL,
    usuario        VARCHAR(30)  NULL,
    tabla          VARCHAR(60)  NULL,
    llave          VARCHAR(60)  NULL,
    sistema        VARCHAR(10)  NULL
);
CREATE INDEX bitacora_fecha ON bitacora (empresa, fecha);
CREATE INDEX bitacora_usuario ON bitacora (usuario, fecha);

-- Catalogues of the business systems.
CREATE TABLE sistema (
    sistema VARCHAR(10) NOT NULL PRIMARY KEY,
    nombre  VARCHAR(60) NULL
);

CREATE TABLE funciones (
    funcion     VARCHAR(10)  NOT NULL,
    descripcion VARCHAR(100) NULL,
    sistema     VARCHAR(10)  NOT NULL,
    PRIMARY KEY (sistema, funcion)
);

CREATE TABLE opciones (
    opcion      VARCHAR(10)  NOT NULL,
    descripcion VARCHAR(100) NULL,
    sistema     VARCHAR(10)  NOT NULL,
    funcion     VARCHAR(10)  NOT NULL,
    PRIMARY KEY (sistema, funcion, opcion)
);

CREATE TABLE empresas (
    empresa           INT NOT NULL PRIMARY KEY,
    nombre_empresa    VARCHAR(100) NULL,
    registro_patronal VARCHAR(20)  NULL
);

CREATE TABLE nominas (
    tiponom INT NOT NULL PRIMARY KEY,
    nomina  VARCHAR(60) NULL
);

CREATE TABLE centros (
    centro   CHAR(14)     NOT NULL PRIMARY KEY,
    nomdepto VARCHAR(100) NULL
);

CREATE TABLE empleados (
    empresa  INT          NOT NULL,
    empleado INT          NOT NULL,
    nombre   VARCHAR(100) NULL,
    centro   CHAR(14)     NULL,
    tiponom  INT          NULL,
    alta     DATETIME     NULL,
    PRIMARY KEY (empresa, empleado)
);
