#pragma once
// A query's rows read forward on demand. The statement stays open between reads, so a
// result of any size costs the memory of the rows asked for, not of the whole result;
// read in pauses on a database whose open statements keep others from writing (SQLite's),
// each read runs a statement of its own instead, and goes on where the last one ended.

#include "platform/ado/ado.h"

#include <functional>
#include <memory>
#include <vector>

namespace platform::ado
{

struct Link;

class RowCursor
{
public:
    ~RowCursor();
    RowCursor(const RowCursor&) = delete;
    RowCursor& operator=(const RowCursor&) = delete;

    const QList<Field>& fields() const { return fields_; }
    // True once the last row has been read, or a read has failed.
    bool atEnd() const { return atEnd_; }

    // Appends up to `count` more rows to `rows` (fewer at the end of the result); values
    // as text, a null as "". A failed read ends the cursor and keeps the rows read before;
    // one that found the link dropped closes the connection the cursor was opened on.
    Status fetch(int count, QList<QStringList>* rows);
    // Reads on to the end without keeping anything; `read` receives the number of rows.
    Status readToEnd(qint64* read);

    // Read in pauses, the cursor reads rows at their place in its order too: from the list
    // of rowids the query had when it ran (unsorted, those after the rows handed on, listed
    // at the first such read), so that no row comes twice or out of order however others
    // write meanwhile; from the row's place in the query, rows before skipped, where they
    // have no rowid. A row listed and gone since comes as a row without values.
    bool readsAtPlace() const;
    Status fetchAt(qint64 first, int count, QList<QStringList>* rows);
    // The rows the cursor gives in all, once it has listed them: fewer than listed when the
    // last ones went away; -1 before the list is read, or when there is none.
    qint64 listedRows() const { return listedRows_; }

    // A cursor over the rows of `source` that `keep` accepts (every row when empty), in the
    // order `arrange` gives them (as read when empty: then the rows are passed on as they
    // come; else every row is read at the first fetch, kept packed, and put in order). For a
    // driver that cannot filter or sort itself.
    using RowTest = std::function<bool(const QStringList&)>;
    struct RowArrangement {
        int column = -1; // the column the rows are put in order by
        // The positions of the rows in their order, from that column's values (row i's at i).
        std::function<std::vector<qsizetype>(const QStringList& values)> order;
        explicit operator bool() const { return column >= 0 && order; }
    };
    static std::unique_ptr<RowCursor> derived(std::unique_ptr<RowCursor> source, RowTest keep,
                                              RowArrangement arrange);

    // Rows that come from elsewhere than a statement of the driver (an Access table streamed
    // by the reader program): read on the worker thread, as the driver's are.
    class RowSource
    {
    public:
        virtual ~RowSource() = default;
        virtual Status fetch(int count, QList<QStringList>* rows, bool* end) = 0;
    };
    static std::unique_ptr<RowCursor> fromSource(std::unique_ptr<RowSource> source, QList<Field> fields);

private:
    friend class Connection;
    friend class OdbcBackend;
    struct State;
    explicit RowCursor(std::unique_ptr<State> state);
    // A cursor with no statement of its own, for its source or its pauses to fill.
    static std::unique_ptr<RowCursor> withoutStatement();
    // Frees the statement at the end of the result, so the database lets go of it early.
    void finish();
    // Frees a statement on the worker thread: freeing it may wait on the server.
    static void letGo(std::unique_ptr<State> state);
    // Ends the cursor on a failed read, with `failure` as its status.
    void failedWith(Status* status, const Status& failure);

    struct Derived;
    Status fetchDerived(int count, QList<QStringList>* rows);
    // Read in pauses (paused_cursor.cpp): a cursor over `query` on `link`, or none, with no
    // failure, when the query is of no form read so; then the query at a place, from the row
    // `first` on, in the order the cursor reads.
    struct Paused;
    static Status openPaused(const std::shared_ptr<Link>& link, const TableQuery& query,
                             std::unique_ptr<RowCursor>* out);
    static Status openPausedAt(const std::shared_ptr<Link>& link, const TableQuery& query, qint64 first,
                               int count, std::unique_ptr<RowCursor>* out);
    Status fetchPaused(int count, QList<QStringList>* rows);

    std::unique_ptr<State> state_;
    std::unique_ptr<Derived> derived_;
    std::unique_ptr<Paused> paused_;
    std::unique_ptr<RowSource> source_;
    QList<Field> fields_;
    qint64 listedRows_ = -1;
    bool atEnd_ = false;
};

} // namespace platform::ado
