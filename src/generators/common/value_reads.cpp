#include "generators/common/value_reads.h"

#include "platform/ado/ado.h"

namespace generators
{

using namespace platform::ado;

QString readValue(int adoType, const QString& field)
{
    if (adoType == adGUID)
        return field + QStringLiteral(".ToString()");
    if (adoType == adDBTime)
        return QStringLiteral("New Date(%1.Ticks)").arg(field);
    return field;
}

RowSet readRows(const QList<platform::ado::Field>& fields, const QString& prefix)
{
    RowSet rows;
    for (const platform::ado::Field& field : fields) {
        rows.append({{QStringLiteral("column"), field.name},
                     {QStringLiteral("read"),
                      readValue(field.type, QStringLiteral("rdr(\"%1%2\")").arg(prefix, field.name))}});
    }
    return rows;
}

} // namespace generators
