/*
 * Builds and reads the run's foreign-key work list. scanForeignKeys runs first: it reads the
 * catalogue's foreign keys, keeps each column pair that touches a chosen table, and appends it to
 * ctx.fk_rows once per chosen copy of its child and of its parent, under an id from ForeignKeyIds.
 * The other functions only read that list. relationsOf and dataClassRelations list a table's
 * parents and children, keysWith groups pairs into keys by id, and nameApart names keys in an
 * order of their own. keyRelations serves the data classes; joinClassNames and joinKeys serve the
 * join writers.
 */
#include "generators/dataclasses/fk_work_list.h"

#include "generators/common/member_names.h"
#include "generators/common/parent_key_columns.h"
#include "generators/common/vb_names.h"

#include <QSet>
#include <algorithm>

namespace generators::dataclasses
{

namespace
{

void offer(QStringList& list, const QString& name)
{
    // Keeps the list distinct and in order of first appearance; once it holds kMaxRelations names,
    // any further table is dropped without notice.
    if (list.size() < kMaxRelations && !list.contains(name))
        list.append(name);
}

// The keys between `table` and each of `others`, in the order of `others`: each table's
// keys by their child columns, then their names.
QList<KeyRelation> keysWith(const FkWorkList& rows, const QString& table, const QStringList& others,
                            bool asChild)
{
    QList<KeyRelation> keys;
    for (const QString& other : others) {
        QList<KeyRelation> ofOther;
        // With asChild, the entries where `table` is the child are scanned and their parent
        // compared to `other`; otherwise the entries where `table` is the parent, compared by
        // their child in pf_table.
        const QList<int> entries = asChild ? rows.entriesWithChild(table) : rows.entriesWithParent(table);
        for (const int j : entries) {
            if ((asChild ? rows.pk_table.at(j) : rows.pf_table.at(j)) != other)
                continue;
            // Pairs are grouped by their work-list id, so the pairs of a multi-column key, and the
            // copies of each pair, end up in one KeyRelation.
            auto key = std::find_if(ofOther.begin(), ofOther.end(), [&](const KeyRelation& k) {
                return rows.key.at(k.entries.first()) == rows.key.at(j);
            });
            if (key == ofOther.end()) {
                const QString& id = rows.key.at(j);
                // The key name is the id's third section, after the two table names: the
                // catalogue's name, or #n for an unnamed key (see ForeignKeyIds::of).
                key = ofOther.insert(ofOther.end(), {other, {}, id.section(QChar(0x1f), 2), {}, {}});
            }
            // A pair listed twice (its child and its parent both chosen) adds its column once, but
            // both of its entries are kept.
            if (!key->fkColumns.contains(rows.pf_col.at(j)))
                key->fkColumns.append(rows.pf_col.at(j));
            key->entries.append(j);
        }
        // Sorted within one other table only, so the order of `others` still leads; being stable,
        // keys equal in columns and name keep their list order.
        std::stable_sort(ofOther.begin(), ofOther.end(), [](const KeyRelation& a, const KeyRelation& b) {
            if (a.fkColumns != b.fkColumns)
                return a.fkColumns < b.fkColumns;
            return a.keyName < b.keyName;
        });
        keys += ofOther;
    }
    return keys;
}

// Names the keys apart from the names `names` holds, in an order of their own: by the
// name they would take, their child columns and their key's name.
void nameApart(MemberNames& names, QList<KeyRelation*> keys,
               const std::function<QString(const KeyRelation&)>& wanted)
{
    // `keys` is a copy of the pointer list, so this sort leaves the caller's order alone; only the
    // members written through the pointers change.
    std::stable_sort(keys.begin(), keys.end(), [&](const KeyRelation* a, const KeyRelation* b) {
        // Compared as case-folded identifiers, so names that would clash sit together, and which
        // key keeps the plain name does not depend on the catalogue's row order.
        const QString x = vbIdentifier(wanted(*a)).toCaseFolded(),
                      y = vbIdentifier(wanted(*b)).toCaseFolded();
        if (x != y)
            return x < y;
        if (a->fkColumns != b->fkColumns)
            return a->fkColumns < b->fkColumns;
        return a->keyName < b->keyName;
    });
    for (KeyRelation* key : keys)
        key->member = names.add(wanted(*key), key->fkColumns);
}

} // namespace

QString ForeignKeyIds::of(const ForeignKeyRow& row)
{
    // A named key's id is its child table, parent table and name, joined by the separator
    // character that keysWith splits on.
    QString key = row.name;
    if (key.isEmpty()) {
        // Unnamed keys are numbered per child and parent pair; operator[] starts a new pair at
        // last 0 and seen 0.
        auto& [last, seen] = unnamed_[row.fkTable + QChar(0x1f) + row.pkTable];
        // A new key starts on the pair's first row, or where the position does not exceed the last
        // one: ordinals 1, 2, 1 give #1, #1, #2. A position of 0 or less never starts a new key
        // after the first.
        if (seen == 0 || (row.ordinal > 0 && row.ordinal <= last))
            ++seen;
        last = row.ordinal;
        key = QStringLiteral("#%1").arg(seen);
    }
    return row.fkTable + QChar(0x1f) + row.pkTable + QChar(0x1f) + key;
}

void scanForeignKeys(RunContext& ctx)
{
    const ForeignKeyRows keys = ctx.catalogue.foreignKeys();
    // On failure nothing is added to ctx.fk_rows.
    if (!keys.ok) {
        // After a failed reconnect the scan cannot succeed; that cause is already recorded.
        if (!ctx.connectionLost)
            ctx.problem(QStringLiteral("The foreign keys could not be read (%1)").arg(keys.error));
        return;
    }
    // How often each name stands among the chosen tables.
    QHash<QString, int> timesChosen;
    // A table listed twice counts twice, so each copy of it gets its own entries.
    for (const QString& table : ctx.chosenTables())
        ++timesChosen[table];
    ParentKeyColumns parentColumns(ctx.catalogue);
    ForeignKeyIds ids;

    for (const ForeignKeyRow& row : keys.rows) {
        // Both tables must pass the schema filter, even when only one of them is chosen.
        if (!ctx.readsTableIn(row.pkTable, row.pkSchema, ctx.in.schema_filter) ||
            !ctx.readsTableIn(row.fkTable, row.fkSchema, ctx.in.schema_filter))
            continue;
        // The chosen copies the pair touches: a child and a parent each chosen once give 2, a
        // table referencing itself and chosen once also gives 2, neither chosen gives 0. An empty
        // name counts as not chosen.
        const int copies = (row.fkTable.isEmpty() ? 0 : timesChosen.value(row.fkTable)) +
                           (row.pkTable.isEmpty() ? 0 : timesChosen.value(row.pkTable));
        if (copies == 0)
            continue;

        const QString parentColumn = parentColumns.of(row);
        // Checked after the chosen test, so only keys that touch a chosen table are reported as
        // left out.
        if (row.pkTable.isEmpty() || row.fkTable.isEmpty() || parentColumn.isEmpty() ||
            row.fkColumn.isEmpty()) {
            ctx.problem(QStringLiteral("%1: a foreign key to %2 was left out (its column names are unknown)")
                            .arg(row.fkTable.isEmpty() ? QStringLiteral("?") : row.fkTable,
                                 row.pkTable.isEmpty() ? QStringLiteral("?") : row.pkTable));
            continue;
        }
        // A class without columns has none to join on, and none to be joined to.
        if (ctx.unreadableTables.contains(row.fkTable) || ctx.unreadableTables.contains(row.pkTable)) {
            // Names the child when its columns are unreadable, else the parent.
            ctx.problem(
                QStringLiteral("%1: its columns could not be read, so no relation or join leads to or "
                               "from it")
                    .arg(ctx.unreadableTables.contains(row.fkTable) ? row.fkTable : row.pkTable));
            continue;
        }
        // Ids are taken only for kept rows, so a skipped row takes no part in the positions
        // ForeignKeyIds compares.
        const QString key = ids.of(row);
        // Appended in one run, so the copies of a pair are adjacent in the list.
        for (int c = 0; c < copies; ++c)
            ctx.fk_rows.append(row.pkTable, parentColumn, row.fkTable, row.fkColumn, key);
    }
}

void reportRenamedMembers(RunContext& ctx, const QString& table, const KeyRelations& keys)
{
    for (const QList<KeyRelation>* list : {&keys.parents, &keys.children}) {
        for (const KeyRelation& key : *list) {
            // A table that references itself always names its child list so (the table, '_'
            // and the key's columns): a rule of every such table, not told at each run's end.
            const bool ownChildList = list == &keys.children && key.other == table;
            // Only members that differ from the other table's identifier are reported; a key to
            // Customer whose member became something else is told with its child columns and that
            // member.
            if (key.member != vbIdentifier(key.other) && !ownChildList)
                ctx.problem(
                    QStringLiteral("%1: the %2 %3 by %4 is the member %5 of its data class")
                        .arg(table,
                             list == &keys.parents ? QStringLiteral("parent") : QStringLiteral("child"),
                             key.other, key.fkColumns.join(QStringLiteral(", ")), key.member));
        }
    }
}

Relations relationsOf(const FkWorkList& rows, const QString& table, bool withChildren)
{
    Relations relations;
    // Parents come from entries where `table` is the child, children from those where it is the
    // parent, so a table that references itself lands in both.
    for (const int j : rows.entriesWithChild(table))
        offer(relations.parents, rows.pk_table.at(j));
    if (withChildren) {
        for (const int j : rows.entriesWithParent(table))
            offer(relations.children, rows.pf_table.at(j));
    }
    relations.linked = !relations.parents.isEmpty() || !relations.children.isEmpty();
    return relations;
}

Relations dataClassRelations(const RunContext& ctx, const QString& table)
{
    Relations relations = relationsOf(ctx.fk_rows, table, /*withChildren=*/true);
    const QStringList written = ctx.chosenTables();
    const auto notWritten = [&written](const QString& other) { return !written.contains(other); };
    // The kMaxRelations cap was applied by relationsOf before this filter.
    relations.parents.removeIf(notWritten);
    relations.children.removeIf(notWritten);
    // Recomputed after filtering: a table whose relations all lie outside the chosen tables is no
    // longer linked, so its class gets no 'Foreign Keys line.
    relations.linked = !relations.parents.isEmpty() || !relations.children.isEmpty();
    return relations;
}

KeyRelations keyRelations(const FkWorkList& rows, const QString& table, const Relations& relations,
                          const QList<platform::ado::Field>& columns, const QStringList& fixed)
{
    KeyRelations keys;
    keys.parents = keysWith(rows, table, relations.parents, /*asChild=*/true);
    keys.children = keysWith(rows, table, relations.children, /*asChild=*/false);
    keys.linked = relations.linked;
    MemberNames names;
    // The class's own members and its column members are reserved first, so a relation named like
    // a column takes a name of its own instead.
    names.reserve(fixed);
    names.reserve(columnMembers(columns, fixed));
    const auto other = [](const KeyRelation& key) { return key.other; };
    QList<KeyRelation*> parents, children;
    for (KeyRelation& key : keys.parents)
        parents.append(&key);
    for (KeyRelation& key : keys.children)
        children.append(&key);
    // Parents are named before children, so for a table that references itself the parent member
    // keeps the table's name and the child list is renamed.
    nameApart(names, parents, other);
    nameApart(names, children, other);
    return keys;
}

QHash<QString, QString> joinClassNames(const FkWorkList& rows, const QStringList& children,
                                       const TableIdentifiers& tables)
{
    QList<KeyRelation> keys;
    for (const QString& child : children) {
        const Relations relations = relationsOf(rows, child, /*withChildren=*/false);
        for (KeyRelation& key : keysWith(rows, child, relations.parents, /*asChild=*/true)) {
            // The member's name stands in for the child until the key is named.
            key.member = tables.of(child) + QLatin1Char('_') + tables.of(key.other);
            keys.append(key);
        }
    }
    MemberNames names;
    // Every table's identifier is reserved, so a join class never takes the name of a table's
    // class.
    names.reserve(tables.all());
    QList<KeyRelation*> all;
    for (KeyRelation& key : keys)
        all.append(&key);
    // Named by the <child>_<parent> candidates across all children at once, so two keys between
    // the same tables, or candidates that collide across tables, are told apart.
    nameApart(names, all, [](const KeyRelation& key) { return key.member; });
    QHash<QString, QString> byKey;
    for (const KeyRelation& key : std::as_const(keys))
        byKey.insert(rows.key.at(key.entries.first()), key.member);
    return byKey;
}

QList<KeyRelation> joinKeys(const FkWorkList& rows, const QString& child, const QStringList& parents,
                            const QHash<QString, QString>& classNames)
{
    QList<KeyRelation> keys = keysWith(rows, child, parents, /*asChild=*/true);
    for (KeyRelation& key : keys)
        key.member = classNames.value(rows.key.at(key.entries.first()));
    return keys;
}

} // namespace generators::dataclasses
