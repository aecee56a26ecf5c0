// Finds the entries of answers.js that are nearest to a question.
"use strict";

const Matcher = (() => {
  const FILLERS = new Set(("از به با در را که و یا تا برای این آن من یک چه چی چرا چطور چگونه چقدر چند چیست کجا کجاست کی " +
    "آیا است هست می ها های شده شد شدم شود کنم کند کرده باید دارد اگر خودرو ماشین لطفا").split(" "));

  // The share of a question's meaning that an entry must cover to count as its answer.
  const ENOUGH = 0.6;
  // A word that only an answer's text uses tells less about the entry than one of its question or keywords.
  const IN_TEXT = 0.5;

  function wordsOf(text) {
    const plain = text.toLowerCase().replace(/ي/g, "ی").replace(/ك/g, "ک").replace(/\p{M}/gu, "");
    return (plain.match(/[\p{L}\p{N}]+/gu) ?? []).filter(word => word.length > 1 && !FILLERS.has(word));
  }

  // Persian adds endings to a word, so "لاستیکها" is "لاستیک"; short words must be equal.
  function alike(a, b) {
    const [short, long] = a.length < b.length ? [a, b] : [b, a];
    return short === long || (short.length > 2 && long.startsWith(short) && /^(ی|ه|م|ش|ها|های|هام|ات|ان)$/.test(long.slice(short.length)));
  }

  const has = (words, word) => words.some(other => alike(other, word));
  const entries = ANSWERS.map(entry => ({
    entry,
    asked: wordsOf(entry.question),
    words: wordsOf(`${entry.question} ${entry.keywords}`),
    told: wordsOf(entry.text),
  }));

  // The fewer of the manual's documents use a word, the more it tells; one that none uses tells the most. A word counts
  // as often as its commonest form.
  const manualWords = Object.entries(MANUAL_WORDS.uses);
  function weightOf(word) {
    const uses = manualWords.reduce((most, [other, count]) => alike(other, word) ? Math.max(most, count) : most, 0);
    return Math.log(1 + MANUAL_WORDS.documents / (1 + uses));
  }

  function shareOf({words, told}, word) {
    return has(words, word) ? 1 : has(told, word) ? IN_TEXT : 0;
  }

  /** Gives the answering entry, if there is one, and the other entries that share a word, nearest first. */
  function find(question) {
    const weighted = wordsOf(question).map(word => ({word, weight: weightOf(word)}));
    const total = weighted.reduce((sum, {weight}) => sum + weight, 0);
    const ranked = entries.map(entry => ({
      entry: entry.entry,
      cover: weighted.reduce((sum, {word, weight}) => sum + shareOf(entry, word) * weight, 0) / total,
      likeness: weighted.filter(({word}) => has(entry.asked, word)).length / entry.asked.length,
    })).filter(({cover}) => cover > 0).sort((a, b) => b.cover - a.cover || b.likeness - a.likeness);

    const answer = ranked[0]?.cover >= ENOUGH ? ranked.shift().entry : null;
    return {answer, related: ranked.map(({entry}) => entry)};
  }

  return {find};
})();
