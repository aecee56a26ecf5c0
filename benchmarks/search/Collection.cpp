/*
 * Builds a synthetic collection for the search benchmark: the sample's texts are cut into titles
 * and sentences, and documents are put together from random picks of both. The query of a document
 * is cut from its own title and first sentence, so the right answer is known by name.
 */
#include "Collection.h"

#include "index/JsonLines.h"

#include <random>
#include <sstream>

namespace {

constexpr int SentencesPerDocument = 4;
constexpr size_t WordsPerExcerpt = 3;
constexpr size_t QueryCount = 500;

std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    // Skipping white space before a piece drops the blank at the start of a sentence and ends the
    // loop without a blank last piece: "A. B. " gives "A" and "B".
    for (std::string piece; std::getline(stream >> std::ws, piece, separator);)
        pieces.push_back(piece);
    return pieces;
}

/// A few words in a row, escaped so that their punctuation is not read as query syntax.
std::string Excerpt(const std::string& text, std::mt19937& random)
{
    const std::vector<std::string> words = Split(text, ' ');
    const size_t count = std::min(words.size(), WordsPerExcerpt);
    // The window fits short texts too: five words give a start of 0 to 2, two words or none give
    // 0.
    const size_t first = random() % (words.size() - count + 1);
    std::string excerpt;
    for (size_t i = first; i < first + count; ++i) {
        for (const char byte : words[i])
            excerpt += std::ispunct(static_cast<unsigned char>(byte)) ? std::string{'\\', byte} : std::string{byte};
        excerpt += ' ';
    }
    return excerpt;
}

} // namespace

Collection MakeCollection(const std::filesystem::path& sampleDocuments, size_t size)
{
    std::vector<std::string> titles, sentences;
    for (const FullText::Fields& document : IndexInput::ReadJsonLines(sampleDocuments)) {
        titles.push_back(document.at(FullText::Field::Title));
        for (const std::string& sentence : Split(document.at(FullText::Field::Content), '.'))
            sentences.push_back(sentence);
    }
    if (sentences.empty())
        throw std::runtime_error("the sample pack has no text");

    // The default seed makes the picks repeatable, so an added or moved draw changes the documents
    // after it.
    std::mt19937 random;
    Collection collection;
    for (size_t number = 0; number < size; ++number) {
        const std::string name = std::to_string(number);
        const std::string& title = titles[random() % titles.size()];
        std::string content;
        std::string query = Excerpt(title, random);
        for (int i = 0; i < SentencesPerDocument; ++i) {
            const std::string& sentence = sentences[random() % sentences.size()];
            content += sentence + ". ";
            if (i == 0)
                query += Excerpt(sentence, random);
        }
        collection.documents.push_back({{"name", name}, {"title", title}, {"content", content}});
        if (number < QueryCount)
            collection.queries.push_back({{"name", name}, {"query", query}});
    }
    return collection;
}
