/*
 * Finds a database kind in the fixed list, by id, by the DBMS and driver-file names a connected
 * driver reports, by a connection string's driver or by an OLE DB provider name. Each kind lookup
 * walks allKinds() in its order and returns the first kind that matches, so that order decides
 * between kinds whose names overlap. Every name test ignores case. Lookups that must give a kind
 * fall back to the other-ODBC kind; the rest return null.
 */
#include "platform/kinds/registry.h"

namespace platform::kinds
{

namespace
{

bool containsAny(const QString& text, const QStringList& parts)
{
    return std::any_of(parts.begin(), parts.end(), [&text](const QString& part) {
        // An empty part is contained in every text, so it is skipped; a kind with an empty driver
        // file then matches no driver name.
        return !part.isEmpty() && text.contains(part, Qt::CaseInsensitive);
    });
}

bool dbmsMatches(const Recognition& r, const QString& dbmsName)
{
    if (dbmsName.isEmpty())
        return false;
    // An exact name, a prefix or a contained part: a DBMS named "Microsoft SQL Server" matches the
    // SQL Server kind through its part.
    return r.dbmsNames.contains(dbmsName, Qt::CaseInsensitive) ||
           (!r.dbmsPrefix.isEmpty() && dbmsName.startsWith(r.dbmsPrefix, Qt::CaseInsensitive)) ||
           (!r.dbmsPart.isEmpty() && dbmsName.contains(r.dbmsPart, Qt::CaseInsensitive));
}

} // namespace

const QList<const Kind*>& allKinds()
{
    static const QList<const Kind*> kinds{&sqliteKind(), &postgresqlKind(), &mariadbKind(),
                                          &mysqlKind(),  &sqlServerKind(),  &oracleKind(),
                                          &accessKind(), &otherOdbcKind()};
    return kinds;
}

const Kind& kindOf(KindId id)
{
    for (const Kind* kind : allKinds()) {
        if (kind->id == id)
            return *kind;
    }
    return otherOdbcKind();
}

const Kind& recognisedKind(const QString& dbmsName, const QString& driverName)
{
    for (const Kind* kind : allKinds()) {
        if (dbmsMatches(kind->recognition, dbmsName))
            return *kind;
    }
    if (const Kind* byFile = kindOfDriverFile(driverName))
        return *byFile;
    return otherOdbcKind();
}

const Kind* kindOfDriverFile(const QString& driverName)
{
    for (const Kind* kind : allKinds()) {
        if (containsAny(driverName, {kind->recognition.driverFile}))
            return kind;
    }
    return nullptr;
}

const Kind* kindOfConfiguredDriver(const QString& driver)
{
    for (const Kind* kind : allKinds()) {
        if (containsAny(driver, kind->recognition.configured))
            return kind;
    }
    return nullptr;
}

const Kind* kindOfProvider(const QString& provider)
{
    for (const Kind* kind : allKinds()) {
        for (const QString& start : kind->recognition.providers) {
            if (provider.startsWith(start, Qt::CaseInsensitive))
                return kind;
        }
    }
    return nullptr;
}

bool reservedByAnyKind(const QString& word)
{
    const QString upper = word.toUpper();
    return std::any_of(allKinds().begin(), allKinds().end(),
                       [&upper](const Kind* kind) { return kind->dialect.reservedWords.contains(upper); });
}

bool Dialect::standsBare(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_';
}

} // namespace platform::kinds
