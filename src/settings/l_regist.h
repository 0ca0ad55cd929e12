// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings store: named integer and text values under one key per program
// identity, kept in the platform's own store (QSettings, native format), with
// a text-file mirror of one file per value as read fallback.
//
// Registry mode (after StoreSetIdentity): writes go to the store only; reads
// fall back to the value's file when the store has no integer, or no
// non-empty text. Text-file mode (before it): writes go to the files only.
//
// Mapping: key Software\<Company>\<Program>\<Version> under HKEY_CURRENT_USER
// is QSettings(NativeFormat, UserScope, Company, Program), group <Version>;
// HKEY_LOCAL_MACHINE is the system scope. Every other root cannot be opened:
// it reads as not found and takes no writes. The mirror of a root is
// <mirror root>/<root name>/Software/<Company>/<Program>/<Version>/ with every
// "." below the mirror root removed.
#include <cstdint>
#include <string>

enum RootKey : uint32_t {
    HKEY_CLASSES_ROOT = 0x80000000,
    HKEY_CURRENT_USER = 0x80000001,
    HKEY_LOCAL_MACHINE = 0x80000002,
    HKEY_USERS = 0x80000003,
    HKEY_PERFORMANCE_DATA = 0x80000004,
    HKEY_CURRENT_CONFIG = 0x80000005,
    HKEY_DYN_DATA = 0x80000006
};

struct L_REGIST_ProgramIdentifierType {
    std::string ProgramName;
    std::string CompanyName;
    std::string VersionText;
};

void        StoreSetIdentity(const L_REGIST_ProgramIdentifierType& Kennung);

// What StoreReadInt gives for a value that is not there (or no whole 32-bit
// number); it can therefore never be stored and read back.
constexpr int32_t StoreNotFound = 2147483647;

int32_t     StoreReadInt(const std::string& Name, uint32_t Root);
void        StoreWriteInt(const std::string& Name, uint32_t Root, int32_t Wert);
// The empty text when not found.
std::string StoreReadStr(const std::string& Name, uint32_t Root);
void        StoreWriteStr(const std::string& Name, uint32_t Root, const std::string& Text);
// The same for a value this instance has not changed since it read it from
// the store: written where the store holds none at the moment of writing (for
// a settings file: under its lock), or still holds what this instance read (a
// value it could not use and replaces); a value another instance stored since
// stays. A read in a batch is no reading in this sense.
void        StoreWriteIntUnchanged(const std::string& Name, uint32_t Root, int32_t Wert);
void        StoreWriteStrUnchanged(const std::string& Name, uint32_t Root, const std::string& Text);

// "HKEY_CURRENT_USER" and the other six names; "HKEY_NONE" for any other value.
std::string StoreRootKeyName(uint32_t Root);

// True when a write has not reached the store (or its file) since the start
// of the run or since StoreClearWriteFailed, so that a caller clears it,
// writes its batch and then asks. In registry mode a write that fails leaves
// what was stored before: a settings file is only ever replaced, in one step,
// by a complete new one, and only a regular file (or a link to one, which
// stays a link) is written at all. Values the store already holds are compared
// and left alone at the moment of writing: for a settings file under the lock
// that every instance of the program takes for its writes; a save that cannot
// get the lock writes nothing.
bool        StoreWriteFailed();
void        StoreClearWriteFailed();
// Why the first failed write since then failed, naming the file or key and the
// system's reason («Die Datei "…" konnte nicht geschrieben werden: …»); empty
// when none failed.
std::string StoreWriteError();

// Why the store could not be read at the last read: its file is no regular
// file (a named pipe, a directory, a link to neither) or cannot be opened.
// Such a store reads as empty and is never written. Empty when it was read
// or is not there yet.
std::string StoreReadError();

// Where the store keeps the values: the settings file's full path, or the
// registry key ("HKEY_CURRENT_USER\Software\Ostrelin\Jahrbogen\1.0"); empty
// while the identity is not set.
std::string StoreOrt();
// Whether that place is a file (and not a registry key).
bool        StoreOrtIstDatei();

// A batch of writes: from StoreBeginBatch to the matching
// StoreEndBatch every write is held back, and the outermost end writes
// them all at once (values the store already holds are left alone). Reads in
// between see the held values. Batches nest.
void        StoreBeginBatch();
void        StoreEndBatch();

// Read-only use, for tools beside the program that take the user's settings
// without ever changing them: reads create no key, and every write is refused
// (and reported by StoreWriteFailed). StoreReset ends it.
void        StoreSetReadOnly();

// For tests only; the program never calls these.
// The directory the text-file mirror starts at (the filesystem root until then).
void        StoreSetMirrorRoot(const std::string& Wurzel);
// How long a save waits for another instance's lock of the settings file
// (10 seconds until then).
void        StoreSetLockWait(int32_t Millisekunden);
// Back to the state at program start: text-file mode, empty identity, the
// mirror at the filesystem root, no write failure, no batch, the lock's wait.
void        StoreReset();
