#pragma once
// The foreign-key work list of a run (fk_rows) and the parents and children of a table
// derived from it.

#include "generators/common/run_context.h"

namespace generators::dataclasses
{

// A table lists at most this many distinct parents, and as many children.
constexpr int kMaxRelations = 100;

// Tells the foreign keys of the catalogue's rows apart: by their names, and where a key
// has none, by its pairs' positions (a new key starts where a pair's position does not
// follow the last one's between the same tables).
class ForeignKeyIds
{
public:
    QString of(const ForeignKeyRow& row);

private:
    QHash<QString, std::pair<int, int>> unnamed_; // tables -> last position, keys seen
};

// Reads every foreign key of the database and adds each column pair that touches a
// chosen table to ctx.fk_rows: once when its child table is chosen and once more when its
// parent table is chosen, so the copies of one pair are adjacent. A pair whose parent
// column the catalogue leaves empty takes it from the parent's primary key at the same
// key position; a pair that stays incomplete is left out and reported. A chosen table
// with several foreign keys to one parent is reported when a module that joins it is
// ticked, or the data classes when the parent is chosen too (its parent property).
void scanForeignKeys(RunContext& ctx);

struct Relations {
    QStringList parents;  // distinct, in order of first appearance, at most kMaxRelations
    QStringList children; // the same; filled only when asked for
    bool linked = false;  // at least one parent or child listed
};

// The parents (and, with `withChildren`, the children) of `table`. A table that references
// itself is its own parent and child; its two members are named apart (see keyRelations).
Relations relationsOf(const FkWorkList& rows, const QString& table, bool withChildren);

// The parents and children of `table` that have a data class in the run's module (chosen
// tables): a relation property of a table the run does not write would name a class that
// is not there.
Relations dataClassRelations(const RunContext& ctx, const QString& table);

// One foreign key between a table and another, as a member of the table's class.
struct KeyRelation {
    QString other;         // the parent, or the child
    QStringList fkColumns; // the child's columns of the key, in key order
    QString keyName;       // the key's name, where the catalogue gives it
    QList<int> entries;    // the key's work-list entries, copies included, in list order
    QString member;        // the member's name in the class
};

struct KeyRelations {
    QList<KeyRelation> parents, children;
    bool linked = false;
};

// Every key of `table` to each of `relations`' parents and from each of its children, in
// their order; the keys to one table by their child columns' names, then their names.
// Each is named apart from the class's columns and from each other (see member_names.h):
// the first in that order keeps the table's name, a later one that would clash takes it
// followed by '_' and its child columns. The order never depends on the catalogue's.
// `fixed`: the class's own members (see member_names.h).
KeyRelations keyRelations(const FkWorkList& rows, const QString& table, const Relations& relations,
                          const QList<platform::ado::Field>& columns, const QStringList& fixed);

// Records, as a problem of the run, each relation member of `table`'s class that took a
// name of its own (a table that is both its parent and its child, a table named like one
// of its columns, several keys to one table).
void reportRenamedMembers(RunContext& ctx, const QString& table, const KeyRelations& keys);

// The name of the join class of every key from each of `children` to one of its parents, by
// the key's work-list id: <child>_<parent>, made of each table's identifier. Named apart
// from every table's class and from each other (see member_names.h), in an order of the
// names alone: a later one that would clash takes the name followed by '_' and its child
// columns.
QHash<QString, QString> joinClassNames(const FkWorkList& rows, const QStringList& children,
                                       const TableIdentifiers& tables);

// The keys from `child` to each of its parents, each with the name of its join class.
QList<KeyRelation> joinKeys(const FkWorkList& rows, const QString& child, const QStringList& parents,
                            const QHash<QString, QString>& classNames);

} // namespace generators::dataclasses
