#pragma once
// The kinds of database the program knows, and the one place a database, a driver or a
// provider is told by its name.

#include "platform/kinds/kind.h"

#include <QList>

namespace platform::kinds
{

// Every kind, the other ODBC sources last.
const QList<const Kind*>& allKinds();

// The kind of this id.
const Kind& kindOf(KindId id);

// The kind of a connection whose driver reports these DBMS and driver (file) names: by the
// DBMS name first, then by the driver's file; the other ODBC sources' when neither is known.
const Kind& recognisedKind(const QString& dbmsName, const QString& driverName);

// The kind whose driver's file `driverName` (SQL_DRIVER_NAME) is, before the DBMS is known;
// null when none is.
const Kind* kindOfDriverFile(const QString& driverName);

// The kind whose driver a connection string names (DRIVER=, or the driver its data source is
// defined with); null when none is.
const Kind* kindOfConfiguredDriver(const QString& driver);

// The kind whose OLE DB provider an OLE DB string names (Provider=); null when none is.
const Kind* kindOfProvider(const QString& provider);

// Whether any kind reserves `word` (any case): a name written for a database not known in
// advance is quoted for every kind's words.
bool reservedByAnyKind(const QString& word);

} // namespace platform::kinds
