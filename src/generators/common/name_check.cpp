#include "generators/common/name_check.h"

#include "generators/common/column_discovery.h"
#include "generators/common/vb_names.h"
#include "platform/text_file.h"

#include <QSet>

#include <algorithm>

namespace generators
{

namespace
{

// A name as a problem line shows it: a line break in it would split the line.
QString shown(QString name)
{
    return name.replace(QLatin1Char('\r'), QLatin1String("\\r"))
        .replace(QLatin1Char('\n'), QLatin1String("\\n"));
}

// VB.NET reads the curly double quotes (Windows-1252 0x93, 0x94) as the straight one.
bool holdsDoubleQuote(const QString& name)
{
    return name.contains(QLatin1Char('"')) || name.contains(QChar(0x201C)) || name.contains(QChar(0x201D));
}

// Why a name is no plain identifier, in plain words; empty when it is one.
QString notPlainBecause(const QString& name)
{
    if (name.isEmpty())
        return QStringLiteral("is empty");
    if (name.front().isDigit())
        return QStringLiteral("starts with a digit");
    if (name.front() == QLatin1Char('_'))
        return QStringLiteral("starts with an underscore");
    for (const QChar c : name) {
        if (c.isLetterOrNumber() || c == QLatin1Char('_'))
            continue;
        if (c.isSpace())
            return QStringLiteral("holds a blank");
        if (c == QLatin1Char('\'') || c == QChar(0x2019))
            return QStringLiteral("holds an apostrophe");
        if (c == QLatin1Char('-'))
            return QStringLiteral("holds a hyphen");
        return QStringLiteral("holds %1, which a VB name cannot hold").arg(c);
    }
    if (!name.front().isLetter())
        return QStringLiteral("starts with %1, which a VB name cannot start with").arg(name.front());
    return {};
}

// "a", "a and b", "a, b and c".
QString listed(const QStringList& items)
{
    if (items.size() < 2)
        return items.join(QString());
    return items.mid(0, items.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + items.last();
}

// One name of a table in a problem line: the table's own, or one of its columns.
QString subject(bool table, const QString& name)
{
    return table ? QStringLiteral("the table's name") : QStringLiteral("the column \"%1\"").arg(name);
}

// The first character of `name` that Windows-1252 cannot hold, or an empty text.
QString unencodable(const QString& name)
{
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (name.at(i).unicode() < 0x80) // ASCII: Windows-1252 holds every one
            continue;
        const qsizetype width = name.at(i).isHighSurrogate() && i + 1 < name.size() ? 2 : 1;
        const QString c = name.mid(i, width);
        if (platform::fromWindows1252(platform::toWindows1252(c)) != c)
            return c;
        i += width - 1;
    }
    return {};
}

bool sameColumns(const QList<platform::ado::Field>& a, const QList<platform::ado::Field>& b)
{
    return std::equal(a.cbegin(), a.cend(), b.cbegin(), b.cend(),
                      [](const platform::ado::Field& x, const platform::ado::Field& y) {
                          return x.name == y.name && x.type == y.type;
                      });
}

// The schemas holding a table named `table`, when there are several; the run's column
// query names the table alone, so the database chose one of them, and the run reads the
// keys, indexes and foreign keys of that one only. The database says which where it can;
// else each schema's table is asked for its columns, and the one whose columns are those
// the run read is named.
void reportAmbiguousName(RunContext& ctx, const QString& table, const QList<platform::ado::Field>& read,
                         bool withRowLimit)
{
    const TableSchemas found = ctx.catalogue.tableSchemas(table);
    if (!found.ok)
        ctx.problem(QStringLiteral("%1: the schemas holding this name could not be read (%2)")
                        .arg(shown(table), found.error));
    if (found.schemas.size() < 2)
        return;
    QString which;
    if (const ReachedSchema reached = ctx.catalogue.reachedSchema(table); reached.ok && reached.known) {
        ctx.reachedSchemas.insert(table, reached.schema);
        which = reached.schema.isEmpty() ? QStringLiteral("none of them (the name alone reaches none)")
                                         : QStringLiteral("the one in %1").arg(reached.schema);
    } else {
        const QString quote = ctx.catalogue.identifierQuote().trimmed();
        const auto quoted = [&quote](const QString& name) {
            return quote + QString(name).replace(quote, quote + quote) + quote;
        };
        QStringList matching;
        for (const QString& schema : found.schemas) {
            const QString query = QStringLiteral("SELECT * from ") + quoted(schema) + QLatin1Char('.') +
                                  quoted(table) + (withRowLimit ? ctx.in.row_limit : QString());
            const ColumnList columns = ctx.catalogue.columns(DataControlId::data4, query);
            if (columns.ok && !read.isEmpty() && sameColumns(columns.columns, read))
                matching.append(schema);
        }
        if (matching.size() == 1)
            ctx.reachedSchemas.insert(table, matching.first());
        which = matching.size() == 1 ? QStringLiteral("the one in %1").arg(matching.first())
                                     : QStringLiteral("the one the database finds first for this name");
    }
    ctx.problem(QStringLiteral("%1: a table of this name is in the schemas %2; the run read %3")
                    .arg(shown(table), found.schemas.join(QStringLiteral(", ")), which));
}

// The names the run's files give the table and its columns, decided before the first file
// is written: its members in its data class, and each name's identifiers and SQL form.
void decideNames(RunContext& ctx, const QString& table, const QList<platform::ado::Field>& columns)
{
    RunNames& names = ctx.names();
    const SqlNames& sql = ctx.sqlNames();
    names.columns(table, columns, fixedMembers(ctx.in.ps));
    names.identifiers(table);
    names.sql(sql, table);
    for (const platform::ado::Field& column : columns) {
        names.identifiers(column.name);
        names.sql(sql, column.name);
    }
}

} // namespace

NameFit nameFit(const QString& name, QString* reason)
{
    QString why;
    NameFit fit = NameFit::plain;
    const QString character = unencodable(name);
    if (holdsDoubleQuote(name)) {
        fit = NameFit::breaksCode;
        why = QStringLiteral("holds a double quote");
    } else if (name.contains(QLatin1Char('\r')) || name.contains(QLatin1Char('\n'))) {
        fit = NameFit::breaksCode;
        why = QStringLiteral("holds a line break");
    } else if (!character.isEmpty()) {
        fit = NameFit::breaksCode;
        why = QStringLiteral("holds %1, a character the generated files (Windows-1252) cannot hold")
                  .arg(character);
    } else if (const QString notPlain = notPlainBecause(name); !notPlain.isEmpty()) {
        fit = NameFit::uncompilable;
        why = notPlain;
    }
    if (reason)
        *reason = why;
    return fit;
}

QStringList tablesFitForCode(RunContext& ctx, const QStringList& tables, bool withRowLimit)
{
    QStringList described;
    for (const QString& table : tables) {
        if (nameFit(table) != NameFit::breaksCode)
            described.append(table);
    }
    describeAhead(ctx, described, withRowLimit);
    // The words the database itself reserves: those its SQL names are quoted for.
    const SqlKind kind = ctx.catalogue.sqlDialect().kind;
    const TableIdentifiers& identifiers = ctx.tableIdentifiers();
    RunNames& names = ctx.names();
    const auto identifierOf = [&names](const QString& name) { return names.identifiers(name).vb; };
    QStringList fit;
    for (const QString& table : tables) {
        QString reason;
        if (nameFit(table, &reason) == NameFit::breaksCode) {
            ctx.problem(
                QStringLiteral("%1: left out of the run, the table name %2").arg(shown(table), reason));
            continue;
        }
        const QList<platform::ado::Field> columns =
            discoverColumns(ctx, DataControlId::data3, table, withRowLimit);
        // Names the code writes in a form of their own: identifiers mapped from names VB
        // cannot hold, and reserved words quoted in the SQL.
        QStringList mapped, reserved;
        const auto check = [&](bool isTable, const QString& name) {
            QString why;
            if (nameFit(name, &why) == NameFit::uncompilable) {
                const QString identifier = isTable ? identifiers.of(name) : identifierOf(name);
                const QString letterFirst =
                    letterFirstIdentifier(identifier == identifierOf(name) ? name : identifier);
                const QString apart = identifier == identifierOf(name)
                                          ? QString()
                                          : QStringLiteral(", told apart from the table %1,")
                                                .arg(identifiers.toldApartFrom(name));
                mapped.append(QStringLiteral("%1 %2, so the generated code%3 names it %4%5")
                                  .arg(subject(isTable, name), why, apart, identifier,
                                       letterFirst == identifier
                                           ? QString()
                                           : QStringLiteral(" (%1 in Oracle packages and VB6 modules)")
                                                 .arg(letterFirst)));
            } else if (isTable && identifiers.of(name) != identifierOf(name)) {
                mapped.append(
                    QStringLiteral("the table's name gives the identifier %1, as the table %2 does, so "
                                   "the generated code names it %3")
                        .arg(identifierOf(name), identifiers.toldApartFrom(name), identifiers.of(name)));
            }
            if (isSqlReservedWord(kind, name))
                reserved.append(subject(isTable, name));
        };
        check(true, table);
        QString leftOut;
        for (const platform::ado::Field& column : columns) {
            if (nameFit(column.name, &reason) == NameFit::breaksCode) {
                if (leftOut.isEmpty())
                    leftOut = QStringLiteral("%1: left out of the run, the column name %2 %3")
                                  .arg(shown(table), shown(column.name), reason);
                continue;
            }
            check(false, column.name);
        }
        if (!leftOut.isEmpty()) {
            ctx.problem(leftOut);
            continue;
        }
        if (!mapped.isEmpty())
            ctx.problem(QStringLiteral("%1: %2.").arg(table, listed(mapped)));
        if (!reserved.isEmpty())
            ctx.problem(QStringLiteral("%1: %2 %3 a reserved word of the database's SQL, so the generated "
                                       "statements quote %4.")
                            .arg(table, listed(reserved))
                            .arg(reserved.size() == 1 ? QStringLiteral("is") : QStringLiteral("are each"),
                                 reserved.size() == 1 ? QStringLiteral("it") : QStringLiteral("them")));
        reportAmbiguousName(ctx, table, columns, withRowLimit);
        decideNames(ctx, table, columns);
        fit.append(table);
    }
    ctx.catalogue.expectTables(fit);
    return fit;
}

} // namespace generators
