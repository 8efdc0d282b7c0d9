/*
 * Builds the column list a class module is written from and picks out its primary-key columns.
 * classColumns pairs each field with its type-table entries and, for a clashing identifier, its
 * member name. primaryKeyColumns matches each key name against those columns.
 */
#include "generators/classmodule/class_table.h"

#include "generators/common/member_names.h"

#include <algorithm>

namespace generators::classmodule
{

QList<ClassColumn> classColumns(const QList<platform::ado::Field>& fields, const TypeTables& types)
{
    const QHash<QString, QString> members = toldApartColumns(fields, /*fixed=*/{});
    QList<ClassColumn> columns;
    columns.reserve(fields.size());
    for (const platform::ado::Field& field : fields)
        columns.append({field.name, TypeTables::lookup(types.vb_types, field.type),
                        TypeTables::lookup(types.sql_quotes, field.type), members.value(field.name)});
    return columns;
}

QList<ClassColumn> primaryKeyColumns(const ClassTable& table)
{
    QList<ClassColumn> keys;
    for (const QString& name : table.primaryKey) {
        const auto found = std::find_if(table.columns.cbegin(), table.columns.cend(),
                                        [&name](const ClassColumn& column) { return column.name == name; });
        // A key name missing from the columns still gets an entry carrying only its name, so the
        // result keeps the key's length and order.
        keys.append(found != table.columns.cend() ? *found : ClassColumn{name, {}, {}, {}});
    }
    return keys;
}

} // namespace generators::classmodule
