#pragma once
// The pass every join writer makes: each chosen table as a child, joined to each of its
// parents in turn.

#include "generators/common/line_table.h"

#include <functional>

namespace generators::dataclasses
{

// The two lines that open the joins of one child.
inline const LineTable kJoinSectionHead{u"join section head", {}, {}, uR"(

    'Foreign Keys - Join Classes
)"};

// One foreign key from a child table to one of its parents, with the name of its join
// class, the key's work-list entries and child columns, the columns discovered for each
// table and each table's identifier.
struct JoinPair {
    QString child, parent, name;
    QList<int> keyEntries;
    QList<platform::ado::Field> childColumns, parentColumns;
    QStringList fkColumns;
    QString childIdentifier, parentIdentifier;

    // Whether the key leads from a table to itself.
    bool selfReference() const { return child == parent; }
};

// The identifier a row's <column> takes: the member the row gives (<column>#), else the
// name's.
QString memberOf(const Placeholders& row);

// The parent's rows (<column> and what `parentRows` adds to each) as the join class names
// its members <parent>_<column>: one that would take the name of a child's member
// <child>_<column> of `childRows` (a table that references itself) is told apart by the
// member rule (see member_names.h), followed by '_' and the key's child columns.
RowSet parentMembersApart(const JoinPair& join, const RowSet& childRows, RowSet parentRows);

// Walks the chosen tables as forEachChosenTable does (one progress step and a yield per
// table, parents or not). A child with parents gets the section head; then, per parent,
// the child's columns are discovered through data3 and the parent's through data4 (with
// row_limit when asked) and the pair goes to `writeJoin`, once per key to that parent.
void forEachJoin(RunContext& ctx, ModuleFile& file, bool withRowLimit,
                 const std::function<void(const JoinPair& join)>& writeJoin);

} // namespace generators::dataclasses
