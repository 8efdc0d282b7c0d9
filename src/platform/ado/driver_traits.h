#pragma once
// What the program knows of a driver's ways. Each kind of database (platform/kinds/) holds
// its driver's; the kinds' registry tells a connection's kind from the names its driver
// reports.

#include <QString>

namespace platform::ado
{

// How a composite primary key's columns are put in key order when the driver's rowset
// does not give them so.
enum class KeyOrder {
    AsReported, // the rowset's KEY_SEQ holds
    TableInfo,  // SQLite numbers them in table order: its table info has the key order
    KeyIndex,   // MariaDB and MySQL number them in table order: the key's index has it
};

struct DriverTraits {
    // The columns of every table can be described from the catalogue (PostgreSQL's system
    // tables).
    bool catalogueQueries = false;
    // One listing of every object holds, for each name, exactly the objects a lookup of
    // that name finds, in the same order; other drivers are asked name by name.
    bool listsEveryObject = false;
    KeyOrder keyOrder = KeyOrder::AsReported;
    // Rows that tie on the driver's sort come in no set order (MariaDB's compares names
    // regardless of case: tables named alike, foreign-key rows of one KEY_SEQ and parent).
    bool unorderedTies = false;
    // A query's rows from a position on are read with LIMIT and OFFSET after it: the
    // database skips the rows before, none of them sent.
    bool limitOffset = false;
    // A statement left open keeps other programs from writing to the database (SQLite's
    // read lock): rows read in pauses are read a block at a time, each on a statement of its
    // own, from the table's rowids.
    bool pausesByRowid = false;
    // SQLCancel from another thread stops a statement while it runs on the server, and
    // leaves the connection fit for the next one (PostgreSQL's driver sends the server its
    // cancel request, SQLite's interrupts the database's work).
    bool cancelsFromAnotherThread = false;
    // A statement is stopped by the server's KILL QUERY of the connection's id, sent from a
    // second connection (MariaDB's and MySQL's). Their drivers' SQLCancel, given while no
    // statement waits on the server, closes the statement under the call reading it.
    bool killsQuery = false;
};

// How a driver that opens a database file is told which, and kept from creating it when it
// is missing; nothing for a driver that opens no file or is not known.
struct FileOpening {
    const char* fileAttribute = nullptr; // the connection string's attribute, in lower case
    const char* noCreateKeywords = "";   // set before the string's own attributes
};

} // namespace platform::ado
