#include "support/sample_data.h"

#include <gtest/gtest.h>

namespace zirn::test {

struct DatabaseTest : ::testing::Test {
    DatabaseTest() { must(database.execute(R"sql(CREATE TABLE "a ""b" ("Vazão (m)", nome TEXT))sql")); }

    Result<std::vector<double>> flows() const
    {
        return database.read(table, [](const Row& row) { return row.number("VAZÃO (M)"); });
    }

    const QString table = "a \"b";
    QTemporaryDir root;
    Database database = must(Database::create(root.filePath("test.sqlite")));
};

TEST_F(DatabaseTest, AFieldThatIsNoNumberFailsTheWholeRead)
{
    must(database.insert(table, {{"Vazão (m)", "2,5"}}));
    const qint64 key = must(database.insert(table, {{"Vazão (m)", 1}, {"nome", "'); DROP TABLE x; --"}}));
    EXPECT_EQ(must(flows()), (std::vector{2.5, 1.0}));

    for (const QVariant& bad : {QVariant(), QVariant("x")}) {
        must(database.update(table, key, {{"Vazão (m)", bad}}));
        ASSERT_FALSE(flows());
        EXPECT_EQ(flows().error().detail, QString("a \"b (2): VAZÃO (M)"));
    }
}

TEST_F(DatabaseTest, AFailedTransactionLeavesNothing)
{
    EXPECT_FALSE(database.transaction([&] {
        must(database.insert(table, {{"Vazão (m)", 1}}));
        return database.remove(table, 99);
    }));
    EXPECT_TRUE(must(flows()).empty());
}

} // namespace zirn::test
