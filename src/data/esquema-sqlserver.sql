-- Tables of a company database on Microsoft SQL Server, in the column order that the
-- program's positional inserts and "select *" rely on. Run it on the company database:
--     sqlcmd -S server -d database -i esquema-sqlserver.sql
-- It may be run on a database that the business systems use already, and run again: each
-- table and index is created only where it is missing, and nothing that exists is changed.
-- The catalogue tables and bitacora belong to the business systems and normally exist.

-- Accounts.
IF OBJECT_ID(N'dbo.usuarios', N'U') IS NULL
    CREATE TABLE usuarios (
        usuario      VARCHAR(30)  NOT NULL PRIMARY KEY,
        descripcion  VARCHAR(100) NULL,
        password     VARCHAR(50)  NULL,
        expiracion   DATETIME     NULL
    );
GO

IF OBJECT_ID(N'dbo.hpwd', N'U') IS NULL
    CREATE TABLE hpwd (
        usuario      VARCHAR(30)  NOT NULL,
        fch_modifico DATETIME     NOT NULL,
        password     VARCHAR(50)  NULL
    );
GO
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = N'hpwd_usuario' AND object_id = OBJECT_ID(N'dbo.hpwd'))
    CREATE INDEX hpwd_usuario ON hpwd (usuario, fch_modifico);
GO

IF OBJECT_ID(N'dbo.ctrl_usuarios', N'U') IS NULL
    CREATE TABLE ctrl_usuarios (
        dias_vigencia     INT NULL,
        longitud_password INT NULL,
        rotacion_password INT NULL,
        requiere_numeros  INT NULL,
        dias_aviso        INT NULL
    );
GO

IF OBJECT_ID(N'dbo.perfiles', N'U') IS NULL
    CREATE TABLE perfiles (
        idPerfil    INT IDENTITY(1,1) NOT NULL PRIMARY KEY,
        descripcion VARCHAR(60)   NULL,
        sistema     VARCHAR(10)   NULL,
        empresas    VARCHAR(2000) NULL,
        nomina      VARCHAR(2000) NULL,
        actualizar  CHAR(1)       NULL,
        sueldo      CHAR(1)       NULL
    );
GO

IF OBJECT_ID(N'dbo.perfil_usuarios', N'U') IS NULL
    CREATE TABLE perfil_usuarios (
        idPerfil INT NOT NULL,
        usuario  VARCHAR(30) NOT NULL,
        PRIMARY KEY (idPerfil, usuario)
    );
GO
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = N'perfil_usuarios_usuario' AND object_id = OBJECT_ID(N'dbo.perfil_usuarios'))
    CREATE INDEX perfil_usuarios_usuario ON perfil_usuarios (usuario);
GO

IF OBJECT_ID(N'dbo.perfil_funcion', N'U') IS NULL
    CREATE TABLE perfil_funcion (
        funcion  VARCHAR(10) NOT NULL,
        opcion   VARCHAR(10) NOT NULL,
        idPerfil INT NOT NULL,
        PRIMARY KEY (idPerfil, funcion, opcion)
    );
GO

IF OBJECT_ID(N'dbo.perfil_centro', N'U') IS NULL
    CREATE TABLE perfil_centro (
        centro   CHAR(14) NOT NULL,
        idPerfil INT NOT NULL,
        PRIMARY KEY (idPerfil, centro)
    );
GO

-- Audit log shared with the business systems.
IF OBJECT_ID(N'dbo.bitacora', N'U') IS NULL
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
GO
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = N'bitacora_fecha' AND object_id = OBJECT_ID(N'dbo.bitacora'))
    CREATE INDEX bitacora_fecha ON bitacora (empresa, fecha);
GO
IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = N'bitacora_usuario' AND object_id = OBJECT_ID(N'dbo.bitacora'))
    CREATE INDEX bitacora_usuario ON bitacora (usuario, fecha);
GO

-- Catalogues of the business systems.
IF OBJECT_ID(N'dbo.sistema', N'U') IS NULL
    CREATE TABLE sistema (
        sistema VARCHAR(10) NOT NULL PRIMARY KEY,
        nombre  VARCHAR(60) NULL
    );
GO

IF OBJECT_ID(N'dbo.funciones', N'U') IS NULL
    CREATE TABLE funciones (
        funcion     VARCHAR(10)  NOT NULL,
        descripcion VARCHAR(100) NULL,
        sistema     VARCHAR(10)  NOT NULL,
        PRIMARY KEY (sistema, funcion)
    );
GO

IF OBJECT_ID(N'dbo.opciones', N'U') IS NULL
    CREATE TABLE opciones (
        opcion      VARCHAR(10)  NOT NULL,
        descripcion VARCHAR(100) NULL,
        sistema     VARCHAR(10)  NOT NULL,
        funcion     VARCHAR(10)  NOT NULL,
        PRIMARY KEY (sistema, funcion, opcion)
    );
GO

IF OBJECT_ID(N'dbo.empresas', N'U') IS NULL
    CREATE TABLE empresas (
        empresa           INT NOT NULL PRIMARY KEY,
        nombre_empresa    VARCHAR(100) NULL,
        registro_patronal VARCHAR(20)  NULL
    );
GO

IF OBJECT_ID(N'dbo.nominas', N'U') IS NULL
    CREATE TABLE nominas (
        tiponom INT NOT NULL PRIMARY KEY,
        nomina  VARCHAR(60) NULL
    );
GO

IF OBJECT_ID(N'dbo.centros', N'U') IS NULL
    CREATE TABLE centros (
        centro   CHAR(14)     NOT NULL PRIMARY KEY,
        nomdepto VARCHAR(100) NULL
    );
GO

IF OBJECT_ID(N'dbo.empleados', N'U') IS NULL
    CREATE TABLE empleados (
        empresa  INT          NOT NULL,
        empleado INT          NOT NULL,
        nombre   VARCHAR(100) NULL,
        centro   CHAR(14)     NULL,
        tiponom  INT          NULL,
        alta     DATETIME     NULL,
        PRIMARY KEY (empresa, empleado)
    );
GO
