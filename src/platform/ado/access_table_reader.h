#pragma once
// Run by the reader of Access files (quillmere-access-reader): a table's rows read with
// MDBTools' library page by page, as mdb-export reads them, and written as frames
// (access_row_wire.h) as they come. The values are the texts the MDBTools driver gives for
// them, with the file's own dates and characters where the driver's text is wrong
// (access_stored_values.h), so the grid shows what it showed through the driver.

#include "platform/ado/ado.h"

namespace platform::ado
{

// Writes the header, the rows and the end of `table` in the file at `path` to the descriptor
// `out`; a failure is written as one too, and returned. A table that gives more rows than the
// count it stores is damaged: the read stops there.
Status streamAccessTable(const QString& path, const QString& table, int out);

} // namespace platform::ado
