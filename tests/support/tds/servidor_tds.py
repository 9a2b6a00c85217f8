#!/usr/bin/env python3
"""Scripted TDS 7.4 endpoint for the client tests (see README.md).

Answers FreeTDS the way SQL Server would for the few things the program does, from a
JSON script, and records every request in a text file the tests read back.
"""

import argparse
import codecs
import datetime
import decimal
import itertools
import json
import re
import socket
import struct
import sys
import threading
import uuid

# Packet types.
LOTE, RPC, TABULAR, ATENCION, TM, LOGIN7, PRELOGIN = 0x01, 0x03, 0x04, 0x06, 0x0E, 0x10, 0x12

# Done status bits.
MAS, ERROR, CUENTA, ATENDIDA = 0x01, 0x02, 0x10, 0x20

# SQL_Latin1_General_CP1_CI_AS: LCID 0x0409 and sort id 52, which FreeTDS maps to CP1252.
COLACION = bytes([0x09, 0x04, 0xD0, 0x00, 0x34])

PROCEDIMIENTOS = {
    1: "sp_cursor", 2: "sp_cursoropen", 3: "sp_cursorprepare", 4: "sp_cursorexecute",
    5: "sp_cursorprepexec", 6: "sp_cursorunprepare", 7: "sp_cursorfetch",
    8: "sp_cursoroption", 9: "sp_cursorclose", 10: "sp_executesql", 11: "sp_prepare",
    12: "sp_execute", 13: "sp_prepexec", 14: "sp_prepexecrpc", 15: "sp_unprepare",
}
# Which parameter holds the statement text.
POSICION_TEXTO = {"sp_executesql": 0, "sp_prepare": 2, "sp_prepexec": 2}

# Windows decodes the five bytes CP1252 leaves undefined as the same code points.
codecs.register_error("rz_latin1", lambda e: (e.object[e.start:e.end].decode("latin-1"), e.end))

descriptores = itertools.count(1)


# --- Record -------------------------------------------------------------------------------

def escapa(texto):
    return (texto.replace("\\", "\\\\").replace("\t", "\\t")
            .replace("\n", "\\n").replace("\r", "\\r"))


class Registro:
    def __init__(self, ruta):
        self._fichero = open(ruta, "a", encoding="utf-8", newline="\n")
        self._cerrojo = threading.Lock()

    def anota(self, *campos):
        with self._cerrojo:
            self._fichero.write("\t".join(escapa(str(c)) for c in campos) + "\n")
            self._fichero.flush()


# --- Encoding -----------------------------------------------------------------------------

def b_texto(s):
    datos = s.encode("utf-16-le")
    return bytes([len(datos) // 2]) + datos


def us_texto(s):
    datos = s.encode("utf-16-le")
    return struct.pack("<H", len(datos) // 2) + datos


def fin(token, estado, filas=0):
    return struct.pack("<BHHQ", token, estado, 0, filas)


def entorno(tipo, nuevo, viejo):
    cuerpo = bytes([tipo]) + nuevo + viejo
    return b"\xE3" + struct.pack("<H", len(cuerpo)) + cuerpo


def mensaje(token, numero, texto, clase, estado=1, proc=""):
    cuerpo = (struct.pack("<iBB", numero, estado, clase) + us_texto(texto)
              + b_texto("RZPRUEBAS") + b_texto(proc) + struct.pack("<i", 1))
    return bytes([token]) + struct.pack("<H", len(cuerpo)) + cuerpo


def error(numero, texto, clase=16, estado=1):
    return mensaje(0xAA, numero, texto, clase, estado)


def columna(c):
    """TYPE_INFO of a scripted column and the function that encodes its values."""
    tipo = c.get("tipo", "varchar").lower()
    if tipo in ("varchar", "nvarchar"):
        ancho = 2 if tipo == "nvarchar" else 1
        largo = int(c.get("largo", 255)) * ancho

        def valor(v):
            if v is None:
                return b"\xFF\xFF"
            if isinstance(v, dict):
                datos = bytes.fromhex(v["hex"])
            elif ancho == 2:
                datos = str(v).encode("utf-16-le")
            else:
                datos = str(v).encode("cp1252", errors="replace")
            return struct.pack("<H", len(datos)) + datos
        return bytes([0xE7 if ancho == 2 else 0xA7]) + struct.pack("<H", largo) + COLACION, valor
    if tipo in ("int", "bit"):
        n = 4 if tipo == "int" else 1

        def valor(v):
            if v is None:
                return b"\x00"
            if tipo == "bit":
                return b"\x01" + (b"\x01" if str(v).lower() in ("1", "true") else b"\x00")
            return b"\x04" + struct.pack("<i", int(v))
        return bytes([0x26 if n == 4 else 0x68, n]), valor
    if tipo == "datetime":
        def valor(v):
            if v is None:
                return b"\x00"
            t = datetime.datetime.fromisoformat(str(v))
            dias = (t.date() - datetime.date(1900, 1, 1)).days
            segundos = t.hour * 3600 + t.minute * 60 + t.second + t.microsecond / 1e6
            return b"\x08" + struct.pack("<iI", dias, round(segundos * 300))
        return b"\x6F\x08", valor
    if tipo == "decimal":
        precision, escala = int(c.get("precision", 18)), int(c.get("escala", 2))
        largo = 5 if precision <= 9 else 9 if precision <= 19 else 13 if precision <= 28 else 17

        def valor(v):
            if v is None:
                return b"\x00"
            n = int((decimal.Decimal(str(v)).scaleb(escala))
                    .to_integral_value(decimal.ROUND_HALF_UP))
            return (bytes([largo, 1 if n >= 0 else 0])
                    + abs(n).to_bytes(largo - 1, "little"))
        return bytes([0x6A, largo, precision, escala]), valor
    raise ValueError(f"tipo de columna desconocido: {tipo}")


def resultado(columnas, filas):
    tipos = [columna(c) for c in columnas]
    datos = b"\x81" + struct.pack("<H", len(columnas))
    for c, (info, _) in zip(columnas, tipos):
        datos += struct.pack("<IH", 0, 0x0001) + info + b_texto(c["nombre"])
    for fila in filas:
        datos += b"\xD1" + b"".join(valor(v) for (_, valor), v in zip(tipos, fila))
    return datos


# --- Decoding of RPC parameters -------------------------------------------------------------

class Lector:
    def __init__(self, datos, pos=0):
        self.datos, self.pos = datos, pos

    def toma(self, n):
        trozo = self.datos[self.pos:self.pos + n]
        if len(trozo) != n:
            raise ValueError("petición truncada")
        self.pos += n
        return trozo

    def u8(self):
        return self.toma(1)[0]

    def num(self, formato):
        return struct.unpack(formato, self.toma(struct.calcsize(formato)))[0]

    def b_texto(self):
        return self.toma(2 * self.u8()).decode("utf-16-le")

    def plp(self):
        if self.num("<Q") == 0xFFFFFFFFFFFFFFFF:
            return None
        partes = []
        while n := self.num("<I"):
            partes.append(self.toma(n))
        return b"".join(partes)


FIJOS = {0x1F: 0, 0x30: 1, 0x32: 1, 0x34: 2, 0x38: 4, 0x3A: 4, 0x3B: 4, 0x3C: 8,
         0x3D: 8, 0x3E: 8, 0x7A: 4, 0x7F: 8}
CARACTERES, UNICODE = {0x23, 0x27, 0x2F, 0xA7, 0xAF}, {0x63, 0xE7, 0xEF}


def lee_valor(lector):
    """Reads TYPE_INFO and value of one parameter; returns it as text (None for NULL)."""
    tipo = lector.u8()
    escala = 0
    if tipo in FIJOS:
        datos = lector.toma(FIJOS[tipo]) if tipo != 0x1F else None
    elif tipo in (0x28,):
        n = lector.u8()
        datos = lector.toma(n) if n else None
    elif tipo in (0x29, 0x2A, 0x2B):
        escala = lector.u8()
        n = lector.u8()
        datos = lector.toma(n) if n else None
    elif tipo in (0x37, 0x3F, 0x6A, 0x6C):
        lector.toma(1)
        lector.u8()
        escala = lector.u8()
        n = lector.u8()
        datos = lector.toma(n) if n else None
    elif tipo in (0x24, 0x25, 0x26, 0x27, 0x2D, 0x2F, 0x68, 0x6D, 0x6E, 0x6F):
        lector.u8()
        n = lector.u8()
        datos = lector.toma(n) if n else None
    elif tipo in (0xA5, 0xA7, 0xAD, 0xAF, 0xE7, 0xEF):
        maximo = lector.num("<H")
        if tipo in CARACTERES | UNICODE:
            lector.toma(5)
        if maximo == 0xFFFF:
            datos = lector.plp()
        else:
            n = lector.num("<H")
            datos = lector.toma(n) if n != 0xFFFF else None
    elif tipo in (0x22, 0x23, 0x63):
        lector.num("<I")
        if tipo != 0x22:
            lector.toma(5)
        n = lector.num("<I")
        datos = lector.toma(n) if n != 0xFFFFFFFF else None
    elif tipo == 0xF1:
        if lector.u8():
            lector.b_texto()
            lector.b_texto()
            lector.toma(2 * lector.num("<H"))
        datos = lector.plp()
    else:
        raise ValueError(f"tipo de parámetro no soportado: 0x{tipo:02X}")
    return None if datos is None else como_texto(tipo, datos, escala)


def fecha(dias):
    return datetime.date(1, 1, 1) + datetime.timedelta(days=dias)


def como_texto(tipo, datos, escala):
    if tipo in CARACTERES:
        return datos.decode("cp1252", errors="rz_latin1")
    if tipo in UNICODE or tipo == 0xF1:
        return datos.decode("utf-16-le", errors="replace")
    if tipo in (0x32, 0x68):
        return "1" if datos[0] else "0"
    if tipo in (0x30, 0x34, 0x38, 0x7F, 0x26):
        return str(int.from_bytes(datos, "little", signed=len(datos) > 1))
    if tipo in (0x3B, 0x3E, 0x6D):
        return repr(struct.unpack("<f" if len(datos) == 4 else "<d", datos)[0])
    if tipo in (0x3C, 0x7A, 0x6E):
        if len(datos) == 4:
            n = struct.unpack("<i", datos)[0]
        else:
            alto, bajo = struct.unpack("<iI", datos)
            n = alto << 32 | bajo
        return str(decimal.Decimal(n).scaleb(-4))
    if tipo in (0x37, 0x3F, 0x6A, 0x6C):
        n = int.from_bytes(datos[1:], "little")
        return str(decimal.Decimal(n if datos[0] else -n).scaleb(-escala))
    if tipo in (0x3A, 0x3D, 0x6F):
        if len(datos) == 4:
            dias, minutos = struct.unpack("<HH", datos)
            t = datetime.datetime(1900, 1, 1) + datetime.timedelta(days=dias, minutes=minutos)
        else:
            dias, tics = struct.unpack("<iI", datos)
            t = (datetime.datetime(1900, 1, 1)
                 + datetime.timedelta(days=dias, milliseconds=round(tics * 10 / 3)))
        return str(t)
    if tipo in (0x28, 0x29, 0x2A, 0x2B):
        partes = []
        if tipo != 0x28:
            largo = 3 if escala <= 2 else 4 if escala <= 4 else 5
            unidades = int.from_bytes(datos[:largo], "little") * 10 ** (7 - escala)
            datos = datos[largo:]
            segundos, resto = divmod(unidades, 10 ** 7)
            partes.append(f"{segundos // 3600:02}:{segundos // 60 % 60:02}:{segundos % 60:02}"
                          + (f".{resto:07}".rstrip("0") if resto else ""))
        if tipo != 0x29:
            partes.insert(0, str(fecha(int.from_bytes(datos[:3], "little"))))
        return " ".join(partes)
    if tipo == 0x24:
        return str(uuid.UUID(bytes_le=datos))
    return "0x" + datos.hex().upper()


# --- One client connection ------------------------------------------------------------------

PATRON_TRANSACCION = re.compile(r"""
    (?P<si>\bif\s+@@trancount\s*>\s*0\s+)?
    \b(?:
        (?P<begin>begin\s+tran(?:saction)?)
      | (?P<commit>commit(?:\s+(?:tran(?:saction)?|work))?)
      | (?P<rollback>rollback(?:\s+(?:tran(?:saction)?|work))?)
      | set\s+implicit_transactions\s+(?P<implicita>on|off)
      | (?P<sentencia>insert|update|delete|merge|truncate|create|alter|drop|grant|revoke
                      |open|fetch|select)
    )\b""", re.IGNORECASE | re.VERBOSE)
PATRON_TRANCOUNT = re.compile(r"\s*select\s+@@trancount\s*;?\s*", re.IGNORECASE)

MENSAJE_266 = ("Transaction count after EXECUTE indicates a mismatching number of BEGIN and "
               "COMMIT statements. Previous count = {}, current count = {}.")
SIN_BEGIN = "The {} TRANSACTION request has no corresponding BEGIN TRANSACTION."


class Conexion:
    def __init__(self, enchufe, guion, registro):
        self.enchufe, self.guion, self.registro = enchufe, guion, registro
        self.tamano = 4096
        self.trancount, self.implicita = 0, False
        self.descriptor = bytes(8)
        self.preparadas, self.asas = {}, itertools.count(1)

    # Packets.
    def recibe(self):
        datos, tipo = b"", None
        while True:
            cabecera = self._lee(8)
            if cabecera is None:
                return None, None
            tipo, estado, largo = struct.unpack(">BBH", cabecera[:4])
            cuerpo = self._lee(largo - 8)
            if cuerpo is None:
                return None, None
            datos += cuerpo
            if estado & 0x01:
                return tipo, datos

    def _lee(self, n):
        datos = b""
        while len(datos) < n:
            trozo = self.enchufe.recv(n - len(datos))
            if not trozo:
                return None
            datos += trozo
        return datos

    def envia(self, datos, tipo=TABULAR):
        trozo = self.tamano - 8
        for numero, pos in enumerate(range(0, max(len(datos), 1), trozo)):
            parte = datos[pos:pos + trozo]
            ultimo = pos + trozo >= len(datos)
            self.enchufe.sendall(struct.pack(">BBHHBB", tipo, 1 if ultimo else 0,
                                             len(parte) + 8, 51, (numero + 1) % 256, 0) + parte)

    def atiende(self):
        while True:
            tipo, datos = self.recibe()
            if tipo is None:
                return
            if tipo == PRELOGIN:
                # Version 15.0.2000, no encryption (no TLS), no instance, no MARS.
                opciones = [(0x00, bytes([15, 0, 0x07, 0xD0, 0, 0])), (0x01, b"\x02"),
                            (0x02, b"\x00"), (0x03, b""), (0x04, b"\x00")]
                pos, cabecera, cuerpo = 5 * len(opciones) + 1, b"", b""
                for clave, valor in opciones:
                    cabecera += struct.pack(">BHH", clave, pos + len(cuerpo), len(valor))
                    cuerpo += valor
                self.envia(cabecera + b"\xFF" + cuerpo)
            elif tipo == LOGIN7:
                self.entra(datos)
            elif tipo == ATENCION:
                self.envia(fin(0xFD, ATENDIDA))
            elif tipo in (LOTE, RPC, TM):
                inicio = struct.unpack_from("<I", datos)[0]  # skips ALL_HEADERS
                {LOTE: self.lote, RPC: self.rpc, TM: self.tm}[tipo](Lector(datos, inicio))
            else:
                self.envia(fin(0xFD, ERROR))

    # Login.
    def entra(self, datos):
        def campo(pos, clave=False):
            desde, n = struct.unpack_from("<HH", datos, pos)
            crudo = datos[desde:desde + 2 * n]
            if clave:
                crudo = bytes(((b ^ 0xA5) << 4 & 0xF0) | ((b ^ 0xA5) >> 4) for b in crudo)
            return crudo.decode("utf-16-le", errors="replace")

        self.tamano = struct.unpack_from("<I", datos, 8)[0] or 4096
        usuario, base = campo(40), campo(68) or "master"
        self.registro.anota("login", f"usuario={usuario}", f"clave={campo(44, True)}",
                            f"base={campo(68)}", f"servidor={campo(52)}",
                            f"aplicacion={campo(48)}", f"idioma={campo(64)}")
        login = self.guion.get("login", {})
        if login.get("rechazar"):
            self.envia(error(18456, f"Login failed for user '{usuario}'.", 14)
                       + fin(0xFD, ERROR))
            return
        ack = (b"\x01" + bytes([0x74, 0, 0, 4]) + b_texto("Microsoft SQL Server")
               + bytes([15, 0, 0x07, 0xD0]))
        tamano = str(self.tamano)
        self.envia(entorno(1, b_texto(base), b_texto("master"))
                   + mensaje(0xAB, 5701, f"Changed database context to '{base}'.", 0, 2)
                   + entorno(7, bytes([5]) + COLACION, b"\x00")
                   + entorno(2, b_texto("us_english"), b_texto(""))
                   + mensaje(0xAB, 5703, "Changed language setting to us_english.", 0, 1)
                   + b"\xAD" + struct.pack("<H", len(ack)) + ack
                   + entorno(4, b_texto(tamano), b_texto(tamano))
                   + fin(0xFD, 0))

    # Transaction count.
    def abre(self):
        self.trancount = 1
        self.descriptor = struct.pack("<Q", next(descriptores))
        return entorno(8, b"\x08" + self.descriptor, b"\x00")

    def cierra(self, tipo):
        self.trancount = 0
        return entorno(tipo, b"\x00", b"\x08" + self.descriptor)

    def simula(self, texto):
        """Applies the transaction statements in texto. Returns the tokens to send, how much
        the explicit statements (not an implicit opening) changed the count, and whether
        one of them failed."""
        tokens, explicito, fallo = b"", 0, False
        for m in PATRON_TRANSACCION.finditer(texto):
            if m["implicita"]:
                self.implicita = m["implicita"].lower() == "on"
                continue
            if m["sentencia"] and m["sentencia"].lower() == "select" and not re.search(
                    r"\bfrom\b", texto, re.IGNORECASE):
                continue  # a select that reads no table opens nothing
            if self.implicita and self.trancount == 0 and not (m["commit"] or m["rollback"]):
                tokens += self.abre()
            if m["begin"]:
                if self.trancount == 0:
                    tokens += self.abre()
                else:
                    self.trancount += 1
                explicito += 1
            elif (m["commit"] or m["rollback"]) and self.trancount == 0:
                if not m["si"]:
                    fallo = True
                    tokens += error(3902 if m["commit"] else 3903,
                                    SIN_BEGIN.format("COMMIT" if m["commit"] else "ROLLBACK"))
            elif m["commit"]:
                explicito -= 1
                self.trancount -= 1
                if self.trancount == 0:
                    tokens += self.cierra(9)
            elif m["rollback"]:
                explicito -= self.trancount
                tokens += self.cierra(10)
        return tokens, explicito, fallo

    # Requests.
    def regla(self, texto, peticion):
        if PATRON_TRANCOUNT.fullmatch(texto):
            return {"columnas": [{"nombre": "", "tipo": "int"}], "filas": [[self.trancount]]}
        for regla in self.guion.get("reglas", []):
            # A rule for transaction-manager requests must say so.
            if regla.get("peticion", peticion if peticion != "tm" else None) != peticion:
                continue
            if "contiene" in regla and regla["contiene"].lower() not in texto.lower():
                continue
            if "patron" in regla and not re.search(regla["patron"], texto, re.IGNORECASE):
                continue
            return regla
        return {}

    def respuesta(self, texto, peticion):
        """Result tokens for texto and the status and row count of the DONE that follows."""
        regla = self.regla(texto, peticion)
        if "error" in regla:
            e = regla["error"]
            return (error(e["numero"], e["mensaje"], e.get("clase", 16), e.get("estado", 1)),
                    ERROR, 0)
        if "columnas" in regla:
            filas = regla.get("filas", [])
            return resultado(regla["columnas"], filas), CUENTA, len(filas)
        if "afectadas" in regla:
            return b"", CUENTA, int(regla["afectadas"])
        return b"", 0, 0

    def lote(self, lector):
        texto = lector.datos[lector.pos:].decode("utf-16-le", errors="replace")
        tokens, _, fallo = self.simula(texto)
        # With "renglones", each line of a batch is a statement of its own and is answered
        # in turn, as SQL Server answers the statements of a batch (a refused one does not
        # stop the rest); otherwise the whole text is one statement.
        partes = ([r for r in texto.split("\n") if r.strip()]
                  if self.guion.get("renglones") else [texto]) or [texto]
        cuerpo = b""
        for i, parte in enumerate(partes):
            respuesta, estado, filas = self.respuesta(parte, "lote")
            if i < len(partes) - 1:
                estado |= MAS
            elif fallo:
                estado |= ERROR
            cuerpo += respuesta + fin(0xFD, estado, filas)
        self.registro.anota("lote", texto, f"trancount={self.trancount}")
        self.envia(tokens + cuerpo)

    def rpc(self, lector):
        largo = lector.num("<H")
        nombre = (PROCEDIMIENTOS.get(lector.num("<H"), "?") if largo == 0xFFFF
                  else lector.toma(2 * largo).decode("utf-16-le"))
        lector.num("<H")
        parametros = []  # (name, output, value)
        while lector.pos < len(lector.datos) and lector.datos[lector.pos] not in (0x80, 0xFF):
            nombre_param = lector.b_texto()
            salida = lector.u8() & 0x01
            parametros.append((nombre_param, salida, lee_valor(lector)))
        posicion = POSICION_TEXTO.get(nombre, len(parametros))
        texto = parametros[posicion][2] if posicion < len(parametros) else None
        otros = [p for i, p in enumerate(parametros) if i != posicion]
        asa, perdida = None, None
        if nombre in ("sp_prepare", "sp_prepexec"):
            asa = next(self.asas)
            self.preparadas[asa] = texto or ""
        elif nombre in ("sp_execute", "sp_unprepare") and parametros:
            clave = int(parametros[0][2] or 0)
            texto = self.preparadas.get(clave)
            if texto is None:
                perdida = clave
            elif nombre == "sp_unprepare":
                del self.preparadas[clave]
        tokens, final = b"", 0
        if perdida is not None:
            tokens = error(8179, f"Could not find prepared statement with handle {perdida}.")
            final = ERROR
        elif nombre == "sp_prepare":
            # Preparing only describes the result, so SQLNumResultCols works before SQLExecute.
            columnas = self.regla(texto or "", "rpc").get("columnas")
            if columnas:
                tokens = resultado(columnas, []) + fin(0xFF, MAS)
        elif nombre != "sp_unprepare":
            cambios, explicito, fallo = self.simula(texto or "")
            cuerpo, estado, filas = self.respuesta(texto if texto is not None else nombre, "rpc")
            if fallo:
                estado |= ERROR
            tokens = cambios + cuerpo + fin(0xFF, estado | MAS, filas)
            final = estado & ERROR
            if explicito:
                # SQL Server does not let an RPC change the nesting level it started with.
                previo = self.trancount - explicito
                tokens += error(266, MENSAJE_266.format(previo, self.trancount), 16, 2)
                final = ERROR
        tokens += b"\x79" + struct.pack("<i", 0)
        if asa is not None and parametros[0][1]:
            # The new handle goes back in the output parameter, as an int.
            tokens += (b"\xAC" + struct.pack("<H", 0) + b_texto(parametros[0][0]) + b"\x01"
                       + struct.pack("<IH", 0, 0x0001) + b"\x26\x04\x04" + struct.pack("<i", asa))
        self.registro.anota("rpc", nombre, texto or "", f"trancount={self.trancount}",
                            *("param" if v is None else f"param={v}" for _, _, v in otros))
        self.envia(tokens + fin(0xFE, final))

    def tm(self, lector):
        tipo = lector.num("<H")
        clase = {5: "begin", 7: "commit", 8: "rollback"}.get(tipo, str(tipo))
        nueva = False
        if tipo == 5:
            lector.u8()
        elif tipo in (7, 8):
            lector.b_texto()
            nueva = bool(lector.u8() & 0x01)
        tokens, final = b"", 0
        rechazo = self.regla(clase, "tm").get("error")
        if rechazo:
            # A scripted refusal (a server that will not start a transaction) changes nothing.
            final = ERROR
            tokens += error(rechazo["numero"], rechazo["mensaje"], rechazo.get("clase", 16),
                            rechazo.get("estado", 1))
        elif tipo == 5:
            if self.trancount == 0:
                tokens += self.abre()
            else:
                self.trancount += 1
        elif tipo in (7, 8) and self.trancount == 0:
            final = ERROR
            tokens += error(3902 if tipo == 7 else 3903,
                            SIN_BEGIN.format("COMMIT" if tipo == 7 else "ROLLBACK"))
        elif tipo in (7, 8):
            if tipo == 7 and self.trancount > 1:
                self.trancount -= 1
            else:
                tokens += self.cierra(9 if tipo == 7 else 10)
            if nueva and self.trancount == 0:
                tokens += self.abre()
        self.registro.anota("tm", clase + ("+nueva" if nueva else ""),
                            f"trancount={self.trancount}")
        self.envia(tokens + fin(0xFD, final))


def sirve(enchufe, guion, registro, mudo):
    with enchufe:
        try:
            if mudo:
                while enchufe.recv(4096):
                    pass
            else:
                Conexion(enchufe, guion, registro).atiende()
        except OSError:
            pass  # the client went away
        except (ValueError, KeyError, IndexError, struct.error) as e:
            print(f"servidor_tds: {e!r}", file=sys.stderr, flush=True)
        finally:
            registro.anota("desconexion")


def main():
    argumentos = argparse.ArgumentParser(description=__doc__)
    argumentos.add_argument("--guion", required=True)
    argumentos.add_argument("--registro", required=True)
    argumentos.add_argument("--mudo", action="store_true")
    a = argumentos.parse_args()
    with open(a.guion, encoding="utf-8") as f:
        guion = json.load(f)
    registro = Registro(a.registro)
    escucha = socket.create_server(("127.0.0.1", 0))
    print(escucha.getsockname()[1], flush=True)
    while True:
        enchufe, _ = escucha.accept()
        threading.Thread(target=sirve, args=(enchufe, guion, registro, a.mudo),
                         daemon=True).start()


if __name__ == "__main__":
    main()
