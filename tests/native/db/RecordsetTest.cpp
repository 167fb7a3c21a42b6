// Movement, bookmarks, fields and writing through a recordset over the fixture database.
#include <vector>

#include "TextDatabaseFixture.h"
#include "db/Recordset.h"

namespace db::testing {
namespace {

// The recordset is a member of the derived class, so it is destroyed before the fixture's own
// members, the connection among them.
class RecordsetTest : public TextDatabaseFixture {
 protected:
  // A failed assertion here ends only this helper, not the test that called it. Calling it again
  // opens rs_ anew, back on the first row.
  void OpenAll(LockType lock = LockType::ReadOnly) {
    ASSERT_TRUE(rs_.Open(L"select * from TB3", connection_.get(), CursorType::Static, lock));
  }
  // Gives -1 where there is no current row to read, which no id in these tests equals.
  std::int64_t CurrentId() const { return rs_.Field(L"ID").value_or(Value(-1)).Int(); }

  Recordset rs_;
};

// The positions are the eight rows plus one before the first and one after the last. Stepping onto
// either end succeeds though no row is there to read; only a further step the same way fails.
TEST_F(RecordsetTest, CountIsKnownAtOnceAndBothEndsAreReachable) {
  OpenAll();
  EXPECT_EQ(rs_.RecordCount(), 8);
  EXPECT_FALSE(rs_.Bof());
  EXPECT_EQ(CurrentId(), 1);

  EXPECT_TRUE(rs_.MovePrevious());
  EXPECT_TRUE(rs_.Bof());
  EXPECT_FALSE(rs_.Field(L"ID"));
  EXPECT_FALSE(rs_.MovePrevious());
  EXPECT_TRUE(rs_.MoveNext());
  EXPECT_EQ(CurrentId(), 1);

  EXPECT_TRUE(rs_.MoveLast());
  EXPECT_EQ(CurrentId(), 8);
  EXPECT_TRUE(rs_.MoveNext());
  EXPECT_TRUE(rs_.Eof());
  EXPECT_FALSE(rs_.Field(L"ID"));
  EXPECT_FALSE(rs_.MoveNext());
  EXPECT_TRUE(rs_.MoveFirst());
  EXPECT_EQ(CurrentId(), 1);
}

TEST_F(RecordsetTest, MoveByNStopsAtEitherEnd) {
  struct Case {
    std::int64_t from;  // row number, 1-based
    std::int64_t n;
    // The expected end is coded in the id, so only values above 0 are compared with a row.
    std::int64_t id;  // 0: end-of-rows, -1: start-of-rows
  };
  // A move that overshoots stops at the end and still succeeds: from row 1, 7 reaches row 8 and 8
  // reaches the end; from row 2, -2 reaches the start. The INT64 cases need the distance limited
  // before it is added, since row 8 plus INT64_MAX would overflow.
  for (const Case c : {Case{1, 3, 4}, Case{5, -2, 3}, Case{4, 0, 4}, Case{1, 7, 8}, Case{1, 8, 0}, Case{2, 100, 0},
                       Case{2, -1, 1}, Case{2, -2, -1}, Case{8, -100, -1}, Case{8, INT64_MAX, 0},
                       Case{1, INT64_MIN, -1}}) {
    SCOPED_TRACE(::testing::Message() << "from " << c.from << " by " << c.n);
    OpenAll();
    // Each opening starts on row 1, so from - 1 steps reach the wanted row. For row 1 this is a
    // move by 0, which must succeed as well.
    ASSERT_TRUE(rs_.Move(c.from - 1));
    EXPECT_TRUE(rs_.Move(c.n));
    EXPECT_EQ(rs_.Eof(), c.id == 0);
    EXPECT_EQ(rs_.Bof(), c.id == -1);
    if (c.id > 0) {
      EXPECT_EQ(CurrentId(), c.id);
    }
  }
}

// The refused move leaves the position just past the last row, so one step back lands on row 8 and
// not on 7.
TEST_F(RecordsetTest, NoFurtherMoveFromAnEndInItsDirection) {
  OpenAll();
  ASSERT_TRUE(rs_.MoveLast());
  ASSERT_TRUE(rs_.MoveNext());
  EXPECT_FALSE(rs_.Move(1));
  EXPECT_TRUE(rs_.Move(-1));
  EXPECT_EQ(CurrentId(), 8);
}

// With no rows both ends hold at once, so a caller's loop until Eof runs zero times. The open
// itself succeeds and the count is 0, unlike a failed open, which counts -1.
TEST_F(RecordsetTest, EmptyResultIsAtBothEndsAndRefusesMoves) {
  ASSERT_TRUE(rs_.Open(Query(L"select * from TB3 where Word = ?", L"none"), connection_.get()));
  EXPECT_EQ(rs_.RecordCount(), 0);
  EXPECT_TRUE(rs_.Eof());
  EXPECT_TRUE(rs_.Bof());
  EXPECT_FALSE(rs_.MoveFirst());
  EXPECT_FALSE(rs_.MoveLast());
  EXPECT_FALSE(rs_.Move(1));
  EXPECT_FALSE(rs_.GetBookmark());
}

// A bookmark needs a current row, so there is none past the last row. It also belongs to one
// opening: after the same query is opened again the old mark is refused, even though row 3 is
// still there, and the position stays on the first row.
TEST_F(RecordsetTest, BookmarkReturnsToItsRowOfTheSameOpeningOnly) {
  OpenAll();
  ASSERT_TRUE(rs_.Move(2));
  const auto mark = rs_.GetBookmark();
  ASSERT_TRUE(mark);
  ASSERT_TRUE(rs_.MoveLast());
  ASSERT_TRUE(rs_.SetBookmark(*mark));
  EXPECT_EQ(CurrentId(), 3);

  ASSERT_TRUE(rs_.MoveLast());
  ASSERT_TRUE(rs_.MoveNext());
  EXPECT_FALSE(rs_.GetBookmark());

  OpenAll();
  EXPECT_FALSE(rs_.SetBookmark(*mark));
  EXPECT_EQ(CurrentId(), 1);
}

// The keyed query reads rowid as a fourth column after the table's three. It must stay hidden from
// the count, from lookup by name and from position 3, or callers would take it for data.
TEST_F(RecordsetTest, FieldsByNameInAnyCaseOrByPosition) {
  ASSERT_TRUE(rs_.Open(Query(L"select * from TB3 where ID = ?", 6), connection_.get()));
  EXPECT_EQ(rs_.FieldCount(), 3);
  EXPECT_EQ(rs_.FieldName(1), L"Word");
  EXPECT_EQ(rs_.Field(L"WORD"), Value(L"السلام"));
  EXPECT_EQ(rs_.Field(L"word"), rs_.Field(1));
  EXPECT_EQ(rs_.Field(L"id"), Value(6));
  EXPECT_FALSE(rs_.Field(L"rowid"));  // the key kept for writing back is no field
  EXPECT_FALSE(rs_.Field(L"nosuch"));
  EXPECT_FALSE(rs_.Field(3));
  EXPECT_FALSE(rs_.Field(-1));
}

// Two kinds of nothing are kept apart: an empty optional means no such field or no current row,
// while a null in the database is a value whose IsNull is true. Text turns null into an empty
// string, so only IsNull tells the two apart.
TEST_F(RecordsetTest, NullFieldIsAValueThatIsNull) {
  ASSERT_TRUE(rs_.Open(Query(L"select * from TB3 where ID = ?", 8), connection_.get()));
  const auto word = rs_.Field(L"Word");
  ASSERT_TRUE(word);
  EXPECT_TRUE(word->IsNull());
  EXPECT_EQ(word->Text(), L"");
  EXPECT_FALSE(rs_.Field(L"answer")->IsNull());
}

// Close keeps the connection, cursor and lock for the next open. The write after reopening proves
// the inherited lock is in force and not merely reported.
TEST_F(RecordsetTest, OmittedOpenArgumentsComeFromThePreviousOpen) {
  ASSERT_TRUE(rs_.Open(Sql(L"select * from TB3"), connection_.get(), CursorType::Dynamic, LockType::Optimistic));
  rs_.Close();
  ASSERT_TRUE(rs_.Open(Sql(L"Select * From Tb3")));
  EXPECT_EQ(rs_.ActiveConnection(), connection_.get());
  EXPECT_EQ(rs_.Cursor(), CursorType::Dynamic);
  EXPECT_EQ(rs_.Lock(), LockType::Optimistic);
  ASSERT_TRUE(rs_.AddNew());
  ASSERT_TRUE(rs_.SetField(L"word", L"inherited"));
  EXPECT_TRUE(rs_.Update());

  // Only the named argument changes; the failed open still passes its arguments on.
  EXPECT_FALSE(rs_.Open(Sql(L"select * from NoSuchTable"), nullptr, CursorType::Unspecified, LockType::ReadOnly));
  // The failed open passed a null connection and an unspecified cursor, which kept the earlier
  // ones, and named only the read-only lock. This open inherits all three, so the cursor is still
  // Dynamic but AddNew is refused.
  ASSERT_TRUE(rs_.Open(Sql(L"select * from TB3")));
  EXPECT_EQ(rs_.Cursor(), CursorType::Dynamic);
  EXPECT_FALSE(rs_.AddNew());
}

// Without an earlier open there is nothing to fall back on, so the open fails. The lock defaults
// to read-only: writing has to be asked for.
TEST_F(RecordsetTest, ANewRecordsetHasNoConnectionToInherit) {
  EXPECT_FALSE(rs_.Open(Sql(L"select * from TB3")));
  EXPECT_FALSE(rs_.IsOpen());
  EXPECT_EQ(rs_.Lock(), LockType::ReadOnly);
}

// A refused SetField must not leave its value pending, or the read that follows would show x.
TEST_F(RecordsetTest, ReadOnlyRefusesEveryWrite) {
  OpenAll(LockType::ReadOnly);
  EXPECT_FALSE(rs_.AddNew());
  EXPECT_FALSE(rs_.SetField(L"Word", L"x"));
  EXPECT_FALSE(rs_.Update());
  EXPECT_EQ(rs_.Field(L"Word"), Value(L"salam"));
}

// SQLite gives the next id from sqlite_sequence, so setting seq to 40000 makes the new row 40001.
// The larger starts carry the id past 16 and then 32 bits, where a narrower type on the way back
// would cut it short.
TEST_F(RecordsetTest, AddNewWritesTheRowAndReadsBackItsId) {
  for (const std::int64_t lastId : {std::int64_t{8}, std::int64_t{40000}, std::int64_t{5'000'000'000}}) {
    SCOPED_TRACE(lastId);
    ASSERT_TRUE(connection_->Execute(Query(L"update sqlite_sequence set seq = ? where name = 'TB3'", lastId)));
    OpenAll(LockType::Optimistic);
    ASSERT_TRUE(rs_.AddNew());
    ASSERT_TRUE(rs_.SetField(L"Word", L"جديد 'new'"));
    // An assigned value reads back before Update has stored it. After Update the same row also
    // shows what the database filled in: the id, and null for the answer that was never assigned.
    EXPECT_EQ(rs_.Field(L"Word"), Value(L"جديد 'new'"));
    ASSERT_TRUE(rs_.Update());
    EXPECT_EQ(rs_.Field(L"ID"), Value(lastId + 1));
    EXPECT_TRUE(rs_.Field(L"answer")->IsNull());
    EXPECT_EQ(rs_.RecordCount(), 9);

    Recordset check;
    ASSERT_TRUE(check.Open(Query(L"select * from TB3 where ID = ?", lastId + 1), connection_.get()));
    EXPECT_EQ(check.Field(L"word"), Value(L"جديد 'new'"));
    // Takes the table back to eight rows, which the count of 9 in the next pass relies on.
    ASSERT_TRUE(connection_->Execute(Query(L"delete from TB3 where ID = ?", lastId + 1)));
  }
}

TEST_F(RecordsetTest, AssignAndUpdateChangeOnlyTheCurrentRow) {
  ASSERT_TRUE(rs_.Open(Query(L"Select * From Tb3 Where ID = ?", 2), connection_.get(), CursorType::Dynamic,
                       LockType::Optimistic));
  // A default Value stores null. The unknown field below is refused without dropping the two
  // assignments already pending.
  ASSERT_TRUE(rs_.SetField(L"ANSWER", Value()));
  ASSERT_TRUE(rs_.SetField(L"word", L"changed"));
  EXPECT_FALSE(rs_.SetField(L"nosuch", L"x"));
  ASSERT_TRUE(rs_.Update());
  EXPECT_EQ(rs_.Field(L"Word"), Value(L"changed"));

  Recordset check;
  ASSERT_TRUE(check.Open(Sql(L"select * from TB3 where answer is null or Word = 'changed'"), connection_.get()));
  // The condition would also catch any other row the update had touched, so a count of 1 shows
  // that only row 2 changed.
  EXPECT_EQ(check.RecordCount(), 1);
  EXPECT_EQ(check.Field(L"ID"), Value(2));
}

// The snapshot still holds row 1 after the delete, so assigning to it works. The loss shows only
// when Update finds no row to change, so callers must check its result.
TEST_F(RecordsetTest, UpdateOfARowDeletedSinceTheOpenFails) {
  OpenAll(LockType::Optimistic);
  ASSERT_TRUE(connection_->Execute(Query(L"delete * From TB3 WHERE ID = ?", 1)));
  ASSERT_TRUE(rs_.SetField(L"Word", L"gone"));
  EXPECT_FALSE(rs_.Update());
}

// Leaving the row is what discards the pending value, without an error; coming back shows the
// stored one. Update has to be called before any move.
TEST_F(RecordsetTest, AssignedValuesAreDroppedWithoutUpdate) {
  OpenAll(LockType::Optimistic);
  ASSERT_TRUE(rs_.SetField(L"Word", L"lost"));
  ASSERT_TRUE(rs_.MoveNext());
  ASSERT_TRUE(rs_.MovePrevious());
  EXPECT_EQ(rs_.Field(L"Word"), Value(L"salam"));
  rs_.Close();
  OpenAll();
  EXPECT_EQ(rs_.Field(L"Word"), Value(L"salam"));
}

// An optimistic lock is not enough to write: the query must also be of the form that can carry a
// rowid, and a list of chosen columns is not.
TEST_F(RecordsetTest, QueriesThatCannotBeWrittenBackRefuseWrites) {
  ASSERT_TRUE(rs_.Open(Sql(L"select Word from TB3"), connection_.get(), CursorType::Dynamic, LockType::Optimistic));
  EXPECT_FALSE(rs_.AddNew());
  EXPECT_FALSE(rs_.SetField(L"Word", L"x"));
}

// The connection is inherited here. The old position, three rows down, would lie past the two rows
// of the new result, so each open must start again at the first row.
TEST_F(RecordsetTest, ASecondOpenDiscardsTheFirstOnesRowsAndPosition) {
  OpenAll();
  ASSERT_TRUE(rs_.Move(3));
  ASSERT_TRUE(rs_.Open(Sql(L"select * from Table1 where Sura = 2")));
  EXPECT_EQ(rs_.RecordCount(), 2);
  EXPECT_EQ(rs_.Field(L"id"), Value(1));
  EXPECT_FALSE(rs_.Field(L"Word"));
}

// The open fixes the list of keys, here 4, 3, 2, 1, and each row is read when it is reached. So
// the change to row 3 is seen, while the new row 0 never joins although it meets the condition,
// and the count stays 4.
TEST_F(RecordsetTest, AKeysetHoldsTheOpeningsRowsAndReadsEachWhenVisited) {
  ASSERT_TRUE(rs_.Open(Sql(L"select * from TB3 where ID <= 4 order by ID desc"), connection_.get(),
                       CursorType::Keyset));
  EXPECT_EQ(rs_.FieldCount(), 3);
  EXPECT_EQ(CurrentId(), 4);
  ASSERT_TRUE(connection_->Execute(Query(L"update TB3 set Word = ? where ID = ?", L"changed", 3)));
  ASSERT_TRUE(connection_->Execute(Query(L"delete from TB3 where ID = ?", 2)));
  ASSERT_TRUE(connection_->Execute(Sql(L"insert into TB3 (ID, Word) values (0, 'new')")));

  EXPECT_EQ(rs_.RecordCount(), 4);
  ASSERT_TRUE(rs_.MoveNext());
  EXPECT_EQ(rs_.Field(L"Word"), Value(L"changed"));
  ASSERT_TRUE(rs_.MoveNext());
  // The deleted row keeps its place in the list as a gap: it is not the end, yet it has no fields
  // and takes no assignment. Code that walks a keyset must check a field before using it, and can
  // step on to the next row.
  EXPECT_FALSE(rs_.Eof());
  EXPECT_FALSE(rs_.Field(L"ID"));  // deleted since the open
  EXPECT_FALSE(rs_.SetField(L"Word", L"x"));
  ASSERT_TRUE(rs_.MoveNext());
  EXPECT_EQ(CurrentId(), 1);
  EXPECT_TRUE(rs_.MoveNext());
  EXPECT_TRUE(rs_.Eof());
}

// A caller may pick either cursor without changing how it writes: edits show at once, an added row
// becomes the last one, and bookmarks taken before an edit or an addition stay good.
TEST_F(RecordsetTest, SnapshotAndKeysetWriteBackAlike) {
  for (const CursorType cursor : {CursorType::Static, CursorType::Keyset}) {
    SCOPED_TRACE(static_cast<int>(cursor));
    ASSERT_TRUE(rs_.Open(Sql(L"select * from TB3 order by ID"), connection_.get(), cursor, LockType::Optimistic));
    ASSERT_TRUE(rs_.Move(2));
    const auto third = rs_.GetBookmark();
    ASSERT_TRUE(rs_.SetField(L"Word", L"edited"));
    ASSERT_TRUE(rs_.Update());
    EXPECT_EQ(rs_.Field(L"Word"), Value(L"edited"));

    ASSERT_TRUE(rs_.AddNew());
    ASSERT_TRUE(rs_.SetField(L"Word", L"added"));
    ASSERT_TRUE(rs_.Update());
    EXPECT_EQ(rs_.RecordCount(), 9);
    const std::int64_t added = CurrentId();
    // Moves off the added row and back, so that its values must come from the recordset's rows and
    // not from the assignments just made.
    ASSERT_TRUE(rs_.MoveFirst());
    ASSERT_TRUE(rs_.MoveLast());
    EXPECT_EQ(CurrentId(), added);
    EXPECT_EQ(rs_.Field(L"Word"), Value(L"added"));
    ASSERT_TRUE(third && rs_.SetBookmark(*third));
    EXPECT_EQ(rs_.Field(L"Word"), Value(L"edited"));
    // Removes the added row so that the second cursor also starts from eight and counts 9.
    ASSERT_TRUE(connection_->Execute(Query(L"delete from TB3 where ID = ?", added)));
  }
}

// Chosen columns carry no rowid by which a row could be read again, so the rows are copied at the
// open even when a keyset is asked for. The later change to row 2 therefore stays unseen.
TEST_F(RecordsetTest, AKeysetOverChosenColumnsIsASnapshot) {
  ASSERT_TRUE(rs_.Open(Sql(L"select Word from TB3 order by ID"), connection_.get(), CursorType::Keyset));
  ASSERT_TRUE(connection_->Execute(Query(L"update TB3 set Word = ? where ID = ?", L"changed", 2)));
  EXPECT_EQ(rs_.RecordCount(), 8);
  ASSERT_TRUE(rs_.MoveNext());
  EXPECT_EQ(rs_.Field(L"Word"), Value(L"it's"));
}

// The three queries fail for different reasons: an unknown table, a value not bound, and a
// statement that returns no rows. Each looks the same afterwards, with both ends true, so loops
// until Eof simply do nothing; the count of -1 or IsOpen tells it from an empty result.
TEST_F(RecordsetTest, AFailedOpenLeavesItClosedAndLooksLikeNoRows) {
  OpenAll();
  for (const Sql& sql : {Sql(L"select * from NoSuchTable"), Sql(L"select * from TB3 where ID = ?"),
                         Sql(L"delete from TB3")}) {
    // Connection, cursor and lock come from the previous open, also when that one failed, so every
    // query is tried on the live connection.
    EXPECT_FALSE(rs_.Open(sql));
    EXPECT_FALSE(rs_.IsOpen());
    EXPECT_TRUE(rs_.Eof());
    EXPECT_TRUE(rs_.Bof());
    EXPECT_EQ(rs_.RecordCount(), -1);
    EXPECT_FALSE(rs_.MoveNext());
    EXPECT_FALSE(rs_.Field(0));
  }
  OpenAll();
  EXPECT_EQ(rs_.RecordCount(), 8);  // the refused delete ran nothing
}

}  // namespace
}  // namespace db::testing
