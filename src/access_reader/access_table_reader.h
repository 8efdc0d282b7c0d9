#pragma once
// Run by the reader of Access files (quillmere-access-reader): a table's rows read with
// MDBTools' library page by page, as mdb-export reads them, and written as frames
// (access_wire.h) as they come. The values are the texts the MDBTools driver gives for
// them, with the file's own dates and characters where the driver's text is wrong
// (access_stored_values.h), so the grid shows what it showed through the driver. The columns
// carry the catalogue's type codes (access_catalogue_reader.h).

#include "platform/ado/access_wire.h"

namespace platform::ado
{

// Writes the header, the rows and the end of the table `request` names to the descriptor
// `out`; a failure is written as one too, and returned. A table that gives more rows than the
// count it stores is damaged: the read stops there. Rows put in order are read twice: their
// places and the order's values first, then each row from its place, in order, so that only
// the one column is held.
Status streamAccessTable(const RowStreamRequest& request, int out);

// Writes one frame whole to the descriptor `out`; false when the program stopped reading.
bool writeRowFrame(int out, RowFrame kind, const QByteArray& payload);

} // namespace platform::ado
