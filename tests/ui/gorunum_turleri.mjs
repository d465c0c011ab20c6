// Checks the engine's real answers, written by the core tests as
// <command>.<case>.json, against the front end's view types. Each becomes a
// TypeScript file that assigns the JSON as a literal to the type the
// command table declares for it; a strict type check then fails on an
// unknown, missing or mistyped member. A command in the table without a
// sample fails too, unless no test can call it.
//
// Usage: node gorunum_turleri.mjs <samples folder>
import { spawnSync } from "node:child_process";
import { mkdirSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { dirname, join, relative, resolve } from "node:path";
import { fileURLToPath } from "node:url";

// The window's own file dialogs need a window.
const orneksiz = ["pencere_kaydet_diyalogu", "pencere_ac_diyalogu"];

const ui = resolve(dirname(fileURLToPath(import.meta.url)), "../../ui");
if (process.argv.length !== 3) {
  console.error("kullanım / usage: node gorunum_turleri.mjs <örnek klasörü>");
  process.exit(2);
}
const ornekler = resolve(process.argv[2]);
const hedef = join(ornekler, "ts");
rmSync(hedef, { recursive: true, force: true });
mkdirSync(hedef, { recursive: true });

const komutlarModulu = relative(hedef, join(ui, "src/core/gorunumler/komutlar")).replaceAll("\\", "/");
const dosyalar = readdirSync(ornekler).filter((ad) => /^[a-z_]+\.[A-Za-z_]+\.json$/.test(ad));
if (dosyalar.length === 0) {
  console.error(`örnek yok / no samples in ${ornekler}`);
  process.exit(1);
}

const orneklenen = new Set();
for (const dosya of dosyalar) {
  const komut = dosya.slice(0, dosya.indexOf("."));
  orneklenen.add(komut);
  const json = readFileSync(join(ornekler, dosya), "utf8");
  writeFileSync(
    join(hedef, dosya.replace(/\.json$/, ".ts")),
    `import type { KomutCevaplari } from "${komutlarModulu}";\n` +
      `export const ornek: KomutCevaplari["${komut}"] = ${json};\n`,
  );
}
const birlesim = [...orneklenen].map((k) => JSON.stringify(k)).join(" | ");
writeFileSync(
  join(hedef, "kapsam.ts"),
  `import type { KomutAdi } from "${komutlarModulu}";\n` +
    `export const orneksiz: Record<Exclude<KomutAdi, ${birlesim}>, true> = ` +
    `{ ${orneksiz.map((k) => `${k}: true`).join(", ")} };\n`,
);
writeFileSync(
  join(hedef, "tsconfig.json"),
  JSON.stringify(
    {
      compilerOptions: {
        target: "ES2020",
        module: "ESNext",
        moduleResolution: "Bundler",
        lib: ["ES2020", "DOM"],
        strict: true,
        exactOptionalPropertyTypes: true,
        noEmit: true,
        skipLibCheck: true,
        types: [],
      },
      include: ["*.ts"],
    },
    null,
    2,
  ),
);

const tsc = join(ui, "node_modules/typescript/bin/tsc");
const sonuc = spawnSync(process.execPath, [tsc, "-p", join(hedef, "tsconfig.json"), "--pretty", "false"], {
  encoding: "utf8",
});
process.stdout.write(sonuc.stdout);
process.stderr.write(sonuc.stderr);
if (sonuc.status !== 0) {
  console.error(`görünüm türleri uyuşmuyor / view types do not match the engine's answers (${hedef})`);
  process.exit(1);
}
console.log(`${dosyalar.length} örnek, ${orneklenen.size} komut: türlerle uyuşuyor / match the view types`);
