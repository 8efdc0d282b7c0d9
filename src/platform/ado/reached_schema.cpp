// Which schema's object a bare name reaches, where the database can say: on PostgreSQL,
// the relation the search path finds for the name, as a statement naming it would.

#include "platform/ado/connection_impl.h"

namespace platform::ado
{

namespace
{

// A text as a string constant, whatever standard_conforming_strings says.
QString escapedText(QString text)
{
    text.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('\''), QStringLiteral("''"));
    return QStringLiteral("E'") + text + QLatin1Char('\'');
}

} // namespace

Status Connection::reachedSchema(const QString& nameInSql, bool* known, QString* schema)
{
    *known = false;
    schema->clear();
    if (!impl_->open() || !impl_->traits.catalogueQueries)
        return {};
    const QString sql = QStringLiteral("select n.nspname from pg_catalog.pg_class c "
                                       "inner join pg_catalog.pg_namespace n on n.oid = c.relnamespace "
                                       "where c.oid = pg_catalog.to_regclass(%1)")
                            .arg(escapedText(nameInSql));
    // A catalogue question: it carries the catalogue's time limit.
    auto result = std::make_shared<Recordset>();
    auto lost = std::make_shared<bool>(false);
    const Status status = onServer(*impl_, impl_->catalogueLimit, [sql, result, lost](SQLHDBC dbc) {
        return runStatement(dbc, sql, /*fieldsOnly=*/false, result.get(), lost.get());
    });
    if (*lost)
        impl_->release();
    if (!status.ok)
        return status;
    *known = true;
    if (!result->eof())
        *schema = result->value(0);
    return status;
}

} // namespace platform::ado
