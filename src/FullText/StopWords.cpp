#include "FullText/StopWords.h"

#include <unordered_set>

namespace FullText {

bool IsStopWord(std::u32string_view word)
{
    // In normalised spelling: Arabic yeh (U+064A) and kaf (U+0643). Words that name a place on the car, such as
    // "front", "under" or "beside", are left searchable.
    // clang-format off
    static const std::unordered_set<std::u32string_view> stopWords{
        // Prepositions and conjunctions
        U"از", U"به", U"با", U"بر", U"در", U"تا", U"را", U"كه", U"و", U"يا",
        U"اما", U"ولي", U"اگر", U"چون", U"زيرا", U"پس", U"نيز", U"هم", U"براي", U"بدون",
        U"بين", U"ميان", U"درباره", U"توسط", U"طي", U"مانند", U"مثل", U"مگر", U"بلكه", U"يعني",
        U"سپس", U"بنابراين", U"همچنين", U"وقتي", U"هنگامي", U"چنانچه", U"آنكه", U"اينكه", U"حتي", U"فقط",
        // Pronouns and determiners
        U"من", U"تو", U"او", U"ما", U"شما", U"آنها", U"آنان", U"ايشان", U"وي", U"خود",
        U"خودم", U"خودتان", U"خودش", U"اين", U"آن", U"اينها", U"همين", U"همان", U"چنين", U"چنان",
        U"هر", U"همه", U"هيچ", U"يك", U"يكي", U"چند", U"برخي", U"بعضي", U"ديگر", U"ديگري",
        U"چيز", U"چيزي", U"اينجا", U"آنجا",
        // Question words
        U"آيا", U"چه", U"چي", U"چرا", U"چطور", U"چگونه", U"چقدر", U"چيست", U"چيه", U"كجا",
        U"كجاست", U"كدام", U"كي", U"كيست",
        // Affixes that stand alone once the zero-width non-joiner has become a space
        U"مي", U"نمي", U"ها", U"هاي", U"هايي", U"هايم", U"هايش", U"هايتان", U"اي", U"ام",
        U"اش", U"اند", U"ايد", U"ايم", U"تر", U"تري", U"ترين",
        // Auxiliary and light verbs
        U"است", U"هست", U"هستند", U"نيست", U"نيستند", U"بود", U"بوده", U"بودن", U"بودند", U"باشد",
        U"باشند", U"باشيد", U"نباشد", U"شد", U"شده", U"شدن", U"شدند", U"شود", U"شوند", U"شويد",
        U"نشود", U"نشده", U"كرد", U"كرده", U"كردن", U"كردند", U"كند", U"كنند", U"كنم", U"كنيم",
        U"كنيد", U"نكنيد", U"نكند", U"دارد", U"دارند", U"دارم", U"داريد", U"داشت", U"داشته", U"ندارد",
        U"دهد", U"دهيد", U"داده", U"بايد", U"نبايد", U"شايد", U"تواند", U"توانم", U"توانيد", U"توان",
        U"خواهد", U"خواهم", U"خواهيد",
        // Adverbs of degree and courtesy
        U"بسيار", U"خيلي", U"لطفا", U"لطفاً", U"البته", U"هنوز",
    };
    // clang-format on
    return stopWords.contains(word);
}

} // namespace FullText
