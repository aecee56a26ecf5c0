// The conversation. Messages are only ever set as text, never as markup.
"use strict";

const SUGGESTION_COUNT = 3;

const suggestions = document.getElementById("suggestions");
const input = document.getElementById("question");
const send = document.getElementById("send");
const answered = new Set();

function element(tag, className, text) {
  return Object.assign(document.createElement(tag), {className, textContent: text});
}

function reply(heading, text, className = "", chapter = "") {
  const message = element("p", `message answered ${className}`, text);
  message.prepend(element("strong", "", heading));
  if (chapter)
    message.append(element("span", "chapter", `بیشتر در فصل «${chapter}» دفترچه‌ی راهنما`));
  suggestions.before(message);
}

function suggest(related) {
  const fresh = [...new Set([...related, ...ANSWERS])].filter(entry => !answered.has(entry));
  suggestions.replaceChildren(...fresh.slice(0, SUGGESTION_COUNT).map(({question}) =>
    Object.assign(element("button", "", question), {onclick: () => SendMessageToChatbot(question)})));
}

/** The app calls this to hand over a search query. */
function SendMessageToChatbot(text) {
  const asked = Object.assign(element("p", "message asked", text), {dir: "auto"});
  suggestions.before(asked);

  const {answer, related} = Matcher.find(text);
  if (answer) {
    answered.add(answer);
    reply(answer.question, answer.text, "", answer.chapter);
  } else {
    reply("پاسخی برای این پرسش ندارم", "در دفترچه‌ی راهنما جست‌وجو کنید: ذره‌بین بالای صفحه را بزنید و یک یا دو واژه از پرسش خود، مثلاً «زاپاس» یا «روغن ترمز»، را بنویسید. پرسش‌های پیشنهادی زیر هم شاید پاسخ شما را داشته باشند.", "unknown");
  }
  suggest(related);
  asked.scrollIntoView({behavior: "smooth", block: "start"});
}

input.oninput = () => { send.disabled = !input.value.trim(); };

document.getElementById("composer").onsubmit = event => {
  event.preventDefault();
  SendMessageToChatbot(input.value.trim());
  input.value = "";
  send.disabled = true;
};

reply("سلام! من دستیار خودروی شما هستم.", "درباره‌ی نگهداری، چراغ‌های هشدار و کار با خودرو بپرسید. پاسخ‌هایم از پرسش‌های رایج همین راهنماست و به اینترنت نیازی ندارم.");
suggest([]);
