/*
 * Drives the join writers and names the parent members of a join. forEachJoin computes every join
 * class name once, over all chosen tables. It then walks each chosen child's keys to its parents,
 * discovers both tables' columns and hands each pair to the writer, reporting on the way any join
 * class renamed to dodge a table's class. memberOf and parentMembersApart give the member names
 * that the join class and its manager both use.
 */
#include "generators/dataclasses/join_pass.h"

#include "generators/common/column_discovery.h"
#include "generators/common/member_names.h"
#include "generators/common/vb_names.h"
#include "generators/dataclasses/fk_work_list.h"

namespace generators::dataclasses
{

namespace
{

// A join class whose name would be a table's class's is told in the end message.
void reportJoinApartFromTable(RunContext& ctx, const QString& child, const KeyRelation& key)
{
    const TableIdentifiers& tables = ctx.tableIdentifiers();
    const QString wanted = tables.of(child) + QLatin1Char('_') + tables.of(key.other);
    // A join class that kept its <child>_<parent> name is not reported; one renamed only because
    // of a second key to the same parent is not either, as no table identifier matches.
    if (key.member == wanted)
        return;
    for (const QString& identifier : tables.all()) {
        // Matched regardless of case.
        if (identifier.compare(wanted, Qt::CaseInsensitive) == 0) {
            ctx.problem(
                QStringLiteral("%1: the join class of its key to %2 by %3 is %4, as a table's class is %5")
                    .arg(child, key.other, key.fkColumns.join(QStringLiteral(", ")), key.member, identifier));
            return;
        }
    }
}

} // namespace

QString memberOf(const Placeholders& row)
{
    QString name;
    // A column# entry wins at once, wherever it stands; otherwise the first column entry is used,
    // as later ones are ignored once name is set.
    for (const auto& [key, value] : row) {
        if (key == u"column#")
            return value;
        if (key == u"column" && name.isNull())
            name = value;
    }
    return vbIdentifier(name);
}

RowSet parentMembersApart(const JoinPair& join, const RowSet& childRows, RowSet parentRows)
{
    MemberNames names;
    // The child's members are reserved first; each parent member granted below is reserved too, so
    // two parent members cannot clash either.
    for (const Placeholders& row : childRows)
        names.add(join.childIdentifier + QLatin1Char('_') + memberOf(row));
    for (Placeholders& row : parentRows) {
        // For a table Emp referencing itself by ManagerId, the child member Emp_Id is already
        // taken, so the parent's Emp_Id gets a name made apart with the key's columns.
        const QString wanted = join.parentIdentifier + QLatin1Char('_') + memberOf(row);
        const QString member = names.add(wanted, join.fkColumns);
        if (member == wanted)
            continue;
        row.removeIf([](const auto& entry) { return entry.first == u"column#"; });
        // column# keeps the part after the parent's identifier and '_'; an earlier column# is
        // dropped first, since memberOf returns the first one it finds.
        row.append({QStringLiteral("column#"), member.mid(join.parentIdentifier.size() + 1)});
    }
    return parentRows;
}

void forEachJoin(RunContext& ctx, ModuleFile& file, bool withRowLimit,
                 const std::function<void(const JoinPair& join)>& writeJoin)
{
    // Computed once, over every chosen child, so each writer that runs forEachJoin sees the same
    // names.
    const QHash<QString, QString> classNames =
        joinClassNames(ctx.fk_rows, ctx.chosenTables(), ctx.tableIdentifiers());
    forEachChosenTable(ctx, [&](const QString& child) {
        // Parents only, and not limited to chosen tables as dataClassRelations is: a parent with
        // no class of its own still gets a join.
        const Relations relations = relationsOf(ctx.fk_rows, child, /*withChildren=*/false);
        // The head comes once per child with parents, before its first join.
        if (relations.linked)
            writeLineTable(file, kJoinSectionHead, {});
        for (const KeyRelation& key : joinKeys(ctx.fk_rows, child, relations.parents, classNames)) {
            const QString& parent = key.other;
            reportJoinApartFromTable(ctx, child, key);
            JoinPair join{child,
                          parent,
                          key.member,
                          key.entries,
                          {},
                          {},
                          key.fkColumns,
                          ctx.tableIdentifiers().of(child),
                          ctx.tableIdentifiers().of(parent)};
            // Columns are discovered for every key, so a child with several keys is read once per
            // key.
            join.childColumns = discoverColumns(ctx, DataControlId::data3, child, withRowLimit);
            join.parentColumns = discoverColumns(ctx, DataControlId::data4, parent, withRowLimit);
            writeJoin(join);
        }
    });
}

} // namespace generators::dataclasses
