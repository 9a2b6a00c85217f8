/*
 * Checks that Sql::Texto wraps text in single quotes and doubles each quote inside, so even
 * statement-ending text stays one literal.
 */
#include "data/Sql.h"

#include <gtest/gtest.h>

TEST(Sql, TextoDuplicaLasComillas) {
    EXPECT_EQ(Sql::Texto(""), "''");
    EXPECT_EQ(Sql::Texto("Ana"), "'Ana'");
    EXPECT_EQ(Sql::Texto("O'Brien"), "'O''Brien'");
    EXPECT_EQ(Sql::Texto("''"), "''''''");
    EXPECT_EQ(Sql::Texto("x'); delete from usuarios; --"), "'x''); delete from usuarios; --'");
}
