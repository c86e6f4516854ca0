#include "files/SampleData.h"
#include "history/ContentHash.h"
#include "history/HistoryLocation.h"
#include "history/PostgresConnection.h"
#include "history/SqlText.h"
#include "shell/Common.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace vestra::history {
namespace {

TEST(SqlTextTest, FloatsReadBackAsTheSameValue) {
    for (float v : {0.0f, 22.35f, -40.0f, 1022.0f, 0.95f, 1.0e-7f, 299.9f}) {
        EXPECT_EQ(FloatFromSql(SqlFloat(v)), v) << SqlFloat(v);
    }
}

TEST(SqlTextTest, TimesSortAsTheyReadBack) {
    DateTime early{2008, 3, 1, 9, 5, 59};
    DateTime later{2008, 11, 1, 0, 0, 0};
    EXPECT_EQ(SqlTime(early), "2008-03-01 09:05:59");
    EXPECT_LT(SqlTime(early), SqlTime(later));
    EXPECT_EQ(TimeFromSql(SqlTime(later)), later);
}

TEST(SqlTextTest, AlarmMarksAsWords) {
    struct Case {
        AlarmMark mark;
        const char* word;
    };
    for (Case c :
         {Case{AlarmMark::High, "high"}, Case{AlarmMark::Low, "low"}, Case{AlarmMark::None, ""}}) {
        EXPECT_EQ(SqlAlarm(c.mark), c.word);
        EXPECT_EQ(AlarmFromSql(c.word), c.mark);
    }
}

TEST(SqlTextTest, RowsOfPlaceholders) {
    EXPECT_EQ(ValueRows(2, 3), "(?, ?, ?), (?, ?, ?)");
    EXPECT_EQ(NumberedParameters("INSERT INTO t VALUES (?, ?)"), "INSERT INTO t VALUES ($1, $2)");
}

TEST(ShownAddressTest, HidesOnlyThePassword) {
    struct Case {
        const char* location;
        const char* shown;
    };
    for (Case c : {Case{"postgresql://team:secret@db.plant:5432/history",
                        "postgresql://team:***@db.plant:5432/history"},
                   Case{"postgresql://team@db.plant/history", "postgresql://team@db.plant/history"},
                   Case{"postgresql://db.plant:5433/h", "postgresql://db.plant:5433/h"}}) {
        EXPECT_EQ(ShownAddress(c.location), c.shown);
    }
}

TEST(ContentHashTest, AnnotationsDoNotChangeIt) {
    DataSet annotated = testing::SmallDataSet();
    annotated.subject = "別件";
    annotated.group(1).target = "別物";
    annotated.group(1).measurer = "別人";
    annotated.group(1).remarks[0] = "別";
    EXPECT_EQ(ContentHash(annotated, kUnitCelsius),
              ContentHash(testing::SmallDataSet(), kUnitCelsius));
}

TEST(ContentHashTest, WhatTheThermometerRecordedChangesIt) {
    DataSet base = testing::SmallDataSet();
    std::string hash = ContentHash(base, kUnitCelsius);
    std::vector<DataSet> changed(4, base);
    changed[0].group(1).recordValues[0] += 0.1f;
    changed[1].group(2).recordTimes[0].second += 1;
    changed[2].group(3).tag = "OTHER";
    changed[3].deviceLabel = "VESTRA02";
    for (const DataSet& d : changed) {
        EXPECT_NE(ContentHash(d, kUnitCelsius), hash);
    }
    EXPECT_NE(ContentHash(base, kUnitFahrenheit), hash);
    EXPECT_EQ(hash.size(), 32u);
}

TEST(HistoryLocationTest, TheDefaultLivesInTheUsersDataFolder) {
    ::setenv("XDG_DATA_HOME", "/tmp/xdg-data", 1);
    EXPECT_EQ(DefaultHistoryPath(), "/tmp/xdg-data/MORVA/VESTRA2/history.sqlite");
    ::unsetenv("XDG_DATA_HOME");
    ::setenv("HOME", "/home/kenji", 1);
    EXPECT_EQ(DefaultHistoryPath(), "/home/kenji/.local/share/MORVA/VESTRA2/history.sqlite");
}

TEST(PostgresConnectionTest, AnUnreachableServerGivesItsAddressAndTheReason) {
    try {
        PostgresConnection("postgresql://team:secret@127.0.0.1:1/history");
        FAIL() << "connected to port 1";
    } catch (const SqlError& e) {
        std::string text = e.what();
        EXPECT_EQ(text.rfind("postgresql://team:***@127.0.0.1:1/history: ", 0), 0u) << text;
        EXPECT_EQ(text.find("secret"), std::string::npos);
        EXPECT_NE(text.find("refused"), std::string::npos) << text;
    }
}

} // namespace
} // namespace vestra::history
