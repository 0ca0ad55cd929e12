#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# A certificate authority of a test's own and a server certificate it signed
# for 127.0.0.1 and localhost, made with openssl into <folder>: ca.pem (what a
# user trusts), server.pem and server.key. Used by TestCa.h, and by the Windows
# tests for the native server the programs under wine fetch from.
#   test_ca.sh <folder>
set -eu
o=$1
mkdir -p "$o"
cat >"$o/server.ext" <<'ENDE'
basicConstraints=CA:FALSE
keyUsage=critical,digitalSignature,keyEncipherment
extendedKeyUsage=serverAuth
subjectAltName=IP:127.0.0.1,DNS:localhost
ENDE
ec="-newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes"
# shellcheck disable=SC2086
openssl req -x509 $ec -keyout "$o/ca.key" -out "$o/ca.pem" -days 30 -subj "/CN=Jahrbogen Test-CA" \
  -addext basicConstraints=critical,CA:TRUE -addext keyUsage=critical,keyCertSign,cRLSign 2>/dev/null
# shellcheck disable=SC2086
openssl req $ec -keyout "$o/server.key" -out "$o/server.csr" -subj "/CN=127.0.0.1" 2>/dev/null
openssl x509 -req -in "$o/server.csr" -CA "$o/ca.pem" -CAkey "$o/ca.key" -CAcreateserial \
  -out "$o/server.pem" -days 30 -extfile "$o/server.ext" 2>/dev/null
