#include "files/SampleData.h"
#include "history/ContentHash.h"
#include "history/DatabaseName.h"
#include "history/HistoryLocation.h"
#include "history/PostgresConnection.h"
#include "history/SqlText.h"
#include "history/StoredValue.h"
#include "shell/Common.h"

#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <variant>

namespace vestra::history {
namespace {

TEST(SqlTextTest, ValuesReadBackAsTheyWereWritten) {
    StoredRow row{"reading", "1/2/3"};
    for (float v : {0.0f, 22.35f, -40.0f, 1022.0f, 0.95f, 1.0e-7f, 299.9f}) {
        EXPECT_EQ(StoredFloat(row, "value", SqlFloat(v)), v) << SqlFloat(v);
    }
    DateTime early{2008, 3, 1, 9, 5, 59};
    DateTime later{2008, 11, 1, 0, 0, 0};
    EXPECT_EQ(SqlTime(early), "2008-03-01 09:05:59");
    EXPECT_LT(SqlTime(early), SqlTime(later));
    EXPECT_EQ(StoredTime(row, "taken_at", SqlTime(later)), later);
    for (AlarmMark mark : {AlarmMark::High, AlarmMark::Low, AlarmMark::None}) {
        EXPECT_EQ(StoredAlarm(row, "alarm", SqlAlarm(mark)), mark);
    }
    EXPECT_EQ(SqlAlarm(AlarmMark::High), "high");
}

TEST(StoredValueTest, AValueThisProgramCannotHaveWrittenNamesTableRowAndColumn) {
    StoredRow row{"reading", "7/2/1"};
    struct Case {
        std::function<void()> read;
        const char* message;
    };
    const Case cases[] = {
        {[&] { StoredReadingNumber(row, "number", "100000"); },
         "履歴データベースが壊れています: reading 行 7/2/1: number '100000' は範囲外です (1〜150)"},
        {[&] { StoredGroup(row, "number", "0"); },
         "履歴データベースが壊れています: reading 行 7/2/1: number '0' は範囲外です (1〜15)"},
        {[&] { StoredInteger(row, "n", "99999999999999999999", 0, 9); },
         "履歴データベースが壊れています: reading 行 7/2/1: n '99999999999999999999' "
         "は整数ではありません"},
        {[&] { StoredInteger(row, "n", "3x", 0, 9); },
         "履歴データベースが壊れています: reading 行 7/2/1: n '3x' は整数ではありません"},
        {[&] { StoredInteger(row, "n", "", 0, 9); },
         "履歴データベースが壊れています: reading 行 7/2/1: n '' は整数ではありません"},
        {[&] { StoredFloat(row, "value", "1e400"); },
         "履歴データベースが壊れています: reading 行 7/2/1: value '1e400' は数ではありません"},
        {[&] { StoredFloat(row, "value", "Infinity"); },
         "履歴データベースが壊れています: reading 行 7/2/1: value 'Infinity' は数ではありません"},
        {[&] { StoredTime(row, "taken_at", "2026-02-30 00:00:00"); },
         "履歴データベースが壊れています: reading 行 7/2/1: taken_at '2026-02-30 00:00:00' "
         "は日時ではありません"},
        {[&] { StoredAlarm(row, "alarm", "\x1b[2J"); },
         "履歴データベースが壊れています: reading 行 7/2/1: alarm '\\x1b[2J' "
         "は警報の印ではありません"},
    };
    for (const Case& c : cases) {
        try {
            c.read();
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const DamagedDatabase& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

TEST(SqlTextTest, RowsOfPlaceholders) {
    EXPECT_EQ(ValueRows(2, 3), "(?, ?, ?), (?, ?, ?)");
    EXPECT_EQ(NumberedParameters("INSERT INTO t VALUES (?, ?)"), "INSERT INTO t VALUES ($1, $2)");
}

TEST(DatabaseNameTest, ServersFilesAndRefusals) {
    struct Case {
        const char* text;
        std::variant<SqliteFile, ServerAddress, std::nullopt_t> name;
    };
    const Case cases[] = {
        {"postgresql://db.plant/h", ServerAddress{"postgresql://db.plant/h"}},
        {"PostgreSQL://db.plant/h", ServerAddress{"postgresql://db.plant/h"}},
        {"POSTGRES://db.plant/h", ServerAddress{"postgres://db.plant/h"}},
        {"host=db.plant dbname=h", ServerAddress{"host=db.plant dbname=h"}},
        {" service = plant", ServerAddress{" service = plant"}},
        {"sslmode=require host=db", ServerAddress{"sslmode=require host=db"}},
        {"hosts=db.sqlite", SqliteFile{"hosts=db.sqlite"}},
        {"rounds/a=b.sqlite", SqliteFile{"rounds/a=b.sqlite"}},
        {"postgresql:/db.sqlite", SqliteFile{"postgresql:/db.sqlite"}},
        {"history.sqlite", SqliteFile{"history.sqlite"}},
        {"", std::nullopt},
        {":memory:", std::nullopt},
    };
    for (const Case& c : cases) {
        std::string reason;
        auto name = ParseDatabaseName(c.text, reason);
        if (std::holds_alternative<std::nullopt_t>(c.name)) {
            EXPECT_FALSE(name) << c.text;
            EXPECT_FALSE(reason.empty()) << c.text;
        } else if (const auto* file = std::get_if<SqliteFile>(&c.name)) {
            ASSERT_TRUE(name && std::holds_alternative<SqliteFile>(*name)) << c.text;
            EXPECT_EQ(std::get<SqliteFile>(*name).path, file->path);
            EXPECT_FALSE(std::get<SqliteFile>(*name).makeFolder) << c.text;
        } else {
            ASSERT_TRUE(name && std::holds_alternative<ServerAddress>(*name)) << c.text;
            EXPECT_EQ(std::get<ServerAddress>(*name).conninfo,
                      std::get<ServerAddress>(c.name).conninfo);
        }
    }
}

TEST(DatabaseNameTest, PasswordsNeverShow) {
    struct Case {
        const char* text;
        const char* shown;
    };
    const Case cases[] = {
        {"postgresql://team:secret@db.plant:5432/history",
         "postgresql://team:***@db.plant:5432/history"},
        {"Postgres://team:se@c:r@t@db.plant/h", "Postgres://team:***@db.plant/h"},
        {"postgresql://team@db.plant/history", "postgresql://team@db.plant/history"},
        {"postgresql://db.plant:5433/h", "postgresql://db.plant:5433/h"},
        {"postgresql://db/h?password=secret&sslmode=require",
         "postgresql://db/h?password=***&sslmode=require"},
        {"postgresql://db/h?sslmode=require&PASSWORD=secret",
         "postgresql://db/h?sslmode=require&PASSWORD=***"},
        {"host=db password=secret user=team", "host=db password=*** user=team"},
        {"host=db password = 'se cr\\'et' user=team", "host=db password = *** user=team"},
        {"password=secret", "password=***"},
        {"notes/password=x.sqlite", "notes/password=x.sqlite"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RedactedDatabaseName(c.text), c.shown) << c.text;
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
        PostgresConnection({"postgresql://team:secret@127.0.0.1:1/history"},
                           HistoryAccess::ReadOnly);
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
