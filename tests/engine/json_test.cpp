/*
 * Checks how parseRecord turns JSON text into records declared with FIELD: numbers and strings
 * convert into each other, absent keys get defaults and unknown keys are skipped, while other
 * mismatches throw Failure. The last test checks that the writer escapes strings and keeps keys in
 * the order given.
 */
#include "tests/support/app_test.h"

#include "engine/json/record.h"

namespace {

struct Line : Record {
    FIELD(QString, text);
};

struct Reply : Record {
    FIELD(QString, wallet);
    FIELD(int, code);
    FIELD(std::vector<Line>, lines);
    FIELD(std::optional<Line>, extra);
};

TEST(Records, ReadLooselyTypedAndMissingFields) {
    const auto reply =
        parseRecord<Reply>(R"({"wallet":12.5,"code":"200","lines":[{"text":null},{"text":7}],"x":[]})");
    EXPECT_EQ(reply.wallet, "12.5");
    EXPECT_EQ(reply.code, 200);
    ASSERT_THAT(reply.lines, SizeIs(2));
    EXPECT_EQ(reply.lines[0].text, "");
    EXPECT_EQ(reply.lines[1].text, "7");
    EXPECT_FALSE(reply.extra);
    EXPECT_EQ(parseRecord<Reply>("{}").code, 0);
}

TEST(Records, FailOnAnyOtherShape) {
    // The nesting sits under a key that Reply does not declare, so even skipped content must end
    // in Failure and not exhaust the stack.
    const QByteArray deep = R"({"x":)" + QByteArray(100'000, '[') + QByteArray(100'000, ']') + '}';
    // 3000000000 exceeds 2147483647, the largest 32-bit int, and must be refused rather than
    // wrapped.
    const QByteArray bodies[] = {"",
                                 "null",
                                 "[]",
                                 R"({"code":)",
                                 R"({"code":"ok"})",
                                 R"({"code":1e30})",
                                 R"({"code":3000000000})",
                                 R"({"wallet":{}})",
                                 R"({"lines":[1]})",
                                 R"({"lines":"x"})",
                                 deep};
    for (const QByteArray& body : bodies)
        EXPECT_THROW(parseRecord<Reply>(body), Failure) << body.left(40).toStdString();
}

TEST(JsonWriter, KeepsTheOrderOfKeys) {
    EXPECT_EQ(Json::object({{"z", QString("\"")}, {"a", Json::array({Json::whole(1)})}}).serialize(),
              R"({"z":"\"","a":[1]})");
}

} // namespace
