#!/usr/bin/python3
"""Independent reader and writer of password-locked company files, used by
the tests to check that our locked files follow the published layout:
  DGMK1 | iterations u32 BE | salt 16 | IV 12 | AES-GCM ciphertext + tag
with the key from PBKDF2-HMAC-SHA256 over the password.

  dgmk1.py ac FILE            (password on stdin) prints the JSON document
  dgmk1.py kilitle JSON OUT   (password on stdin) writes a locked file
"""
import gzip
import os
import sys

from cryptography.hazmat.primitives import hashes
from cryptography.hazmat.primitives.ciphers.aead import AESGCM
from cryptography.hazmat.primitives.kdf.pbkdf2 import PBKDF2HMAC


def anahtar(parola, tuz, tekrar):
    return PBKDF2HMAC(algorithm=hashes.SHA256(), length=32, salt=tuz, iterations=tekrar).derive(
        parola.encode("utf-8"))


def main():
    parola = sys.stdin.read()
    if sys.argv[1] == "ac":
        veri = open(sys.argv[2], "rb").read()
        assert veri[:5] == b"DGMK1", "magic"
        tekrar = int.from_bytes(veri[5:9], "big")
        assert tekrar == 600000, tekrar
        tuz, iv = veri[9:25], veri[25:37]
        acik = AESGCM(anahtar(parola, tuz, tekrar)).decrypt(iv, veri[37:], None)
        sys.stdout.write(gzip.decompress(acik).decode("utf-8"))
    elif sys.argv[1] == "kilitle":
        belge = open(sys.argv[2], "rb").read()
        tuz, iv, tekrar = os.urandom(16), os.urandom(12), 600000
        sifreli = AESGCM(anahtar(parola, tuz, tekrar)).encrypt(iv, gzip.compress(belge), None)
        with open(sys.argv[3], "wb") as cikti:
            cikti.write(b"DGMK1" + tekrar.to_bytes(4, "big") + tuz + iv + sifreli)


if __name__ == "__main__":
    main()
