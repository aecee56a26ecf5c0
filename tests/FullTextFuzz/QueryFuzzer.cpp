#include "FullText/Expression.h"
#include "FullText/Index.h"
#include "FullText/IndexBuilder.h"
#include "FullText/Utf.h"

#include <cstdint>

using namespace FullText;

namespace {

const PersianEdgeNGramAnalyzer analyzer(IndexVersion, MinGram, MaxGram);

std::string SampleIndex()
{
    IndexBuilder builder;
    builder.Add({{Field::ContentTitle, "engine oil"}, {Field::Content, "check the oil level 5w30"}});
    builder.Add({{Field::ContentTitle, "روغن ترمز"}, {Field::Content, "چراغ\u200cهای هشدار engine אב\"גד جک ۱۱۰"}});
    return builder.Build();
}

} // namespace

/// Any bytes must analyse to well-formed n-grams or short stems, and as a query be answered or rejected by the parser.
/// An error of the database escapes and is a finding: it means that text got into an expression unquoted.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const Index index(SampleIndex(), analyzer);
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    for (const Grams& word : analyzer.Analyze(text)) {
        const size_t shortest = word.size() == 1 ? 1 : MinGram;
        for (const std::string& gram : word) {
            const std::u32string characters = FromUtf8(gram);
            if (characters.size() < shortest || characters.size() > MaxGram || ToUtf8(characters) != gram)
                std::abort();
        }
    }
    try {
        index.Find(text, {10, 1}, 15);
    } catch (const QueryError&) {
    }
    return 0;
}
