// Loads web galleries in headless Chromium from file: URLs and checks them: no failed
// request, every picture shown, the chain of next links through every picture page once,
// prev links back, back links to the overview, the comments' texts as given, and no
// element but those the gallery writes.
//
// node gallery_check.mjs CHROMIUM GALLERIES.json
// GALLERIES.json: [{name, overview, firstPicturePage, pictures, overviewTexts,
// pageComments}], where overview and firstPicturePage are absolute names or "", the texts
// the overview must show, and the comments of the picture pages in picture order. Prints "ok NAME" or "fail NAME: reason" per gallery; exits 1 on a failure.
import { readFileSync } from 'node:fs';
import { pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';

const [chromium, galleriesFile] = process.argv.slice(2);
const galleries = JSON.parse(readFileSync(galleriesFile, 'utf8'));
const written = new Set(['HTML', 'HEAD', 'BODY', 'META', 'H1', 'HR', 'BR', 'TABLE', 'TBODY',
                         'TR', 'TD', 'CENTER', 'A', 'IMG', 'FONT']);

const browser = await puppeteer.launch({
  executablePath: chromium,
  headless: 'shell',
  args: ['--no-sandbox', '--allow-file-access-from-files'],
});

// Opens a page and reads what the checks need; throws on a failed request or picture.
async function visit(page, url) {
  const failed = [];
  const onFailed = (request) => failed.push(`${request.url()} ${request.failure()?.errorText}`);
  page.on('requestfailed', onFailed);
  await page.goto(url, { waitUntil: 'load' });
  page.off('requestfailed', onFailed);
  if (failed.length) throw new Error(`failed requests on ${url}: ${failed.join(', ')}`);
  return page.evaluate((allowed) => {
    const broken = [...document.images].filter((img) => !(img.complete && img.naturalWidth > 0));
    const foreign = [...document.querySelectorAll('*')]
      .map((e) => e.tagName)
      .filter((tag) => !allowed.includes(tag));
    const link = (label) => {
      const a = [...document.querySelectorAll('a')].find((e) => e.textContent.includes(label));
      return a ? a.href : '';
    };
    return {
      brokenImages: broken.map((img) => img.src),
      foreign,
      text: document.body.innerText,
      images: document.images.length,
      next: link('Nächstes Bild'),
      prev: link('Voriges Bild'),
      back: link('Zurück zur Übersicht'),
      cells: [...document.querySelectorAll('td a')].map((a) => a.href),
    };
  }, [...written]);
}

function check(condition, message) {
  if (!condition) throw new Error(message);
}

let failures = 0;
const page = await browser.newPage();
for (const g of galleries) {
  try {
    const overviewURL = g.overview ? pathToFileURL(g.overview).href : '';
    const shown = [];
    if (overviewURL) {
      const o = await visit(page, overviewURL);
      check(!o.brokenImages.length, `overview pictures not shown: ${o.brokenImages}`);
      check(!o.foreign.length, `overview holds ${o.foreign}`);
      check(o.cells.length === g.pictures, `overview has ${o.cells.length} cells`);
      for (const cell of o.cells) {
        const target = await visit(page, cell);
        check(!target.brokenImages.length, `${cell} does not show its picture`);
      }
      for (const text of g.overviewTexts) {
        check(o.text.includes(text), `overview lacks "${text}"`);
      }
    }
    if (g.firstPicturePage) {
      let url = pathToFileURL(g.firstPicturePage).href;
      const chain = [];
      while (url) {
        check(!chain.includes(url), `${url} is visited twice`);
        chain.push(url);
        const p = await visit(page, url);
        const index = chain.length - 1;
        check(p.images === 1 && !p.brokenImages.length, `${url} does not show its picture`);
        check(!p.foreign.length, `${url} holds ${p.foreign}`);
        const comment = g.pageComments[index];
        check(!comment || p.text.includes(comment), `${url} lacks "${comment}"`);
        check(index === 0 ? !p.prev : p.prev === chain[index - 1], `${url}: wrong previous link`);
        check(overviewURL ? p.back === overviewURL : !p.back, `${url}: wrong back link`);
        shown.push(url);
        url = p.next;
      }
      check(chain.length === g.pictures, `the next links reach ${chain.length} pages`);
      // And back along the previous links.
      for (let i = chain.length - 1; i > 0; --i) {
        const p = await visit(page, chain[i]);
        check(p.prev === chain[i - 1], `${chain[i]} does not lead back`);
      }
    }
    console.log(`ok ${g.name}`);
  } catch (error) {
    ++failures;
    console.log(`fail ${g.name}: ${error.message}`);
  }
}
await browser.close();
process.exit(failures ? 1 : 0);
