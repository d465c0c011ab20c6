import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

// Each test loads the bridge fresh so the session key is read anew.
async function kopruYukle() {
  vi.resetModules();
  return import("./kopru");
}

describe("kopru", () => {
  let cagrilar: { adres: string; secenek: RequestInit }[];

  beforeEach(() => {
    cagrilar = [];
    sessionStorage.clear();
    history.replaceState(null, "", "/#oturum=abc123");
  });
  afterEach(() => vi.unstubAllGlobals());

  function fetchTaklidi(cevap: Response) {
    vi.stubGlobal("fetch", async (adres: string, secenek: RequestInit) => {
      cagrilar.push({ adres, secenek });
      return cevap;
    });
  }

  it("sends the session key from the start address and hides it from the address bar", async () => {
    fetchTaklidi(new Response(JSON.stringify({ surum: "1.0.6" }), { status: 200 }));
    const { komut } = await kopruYukle();
    expect(await komut("uygulama_bilgisi")).toEqual({ surum: "1.0.6" });
    const basliklar = cagrilar[0].secenek.headers as Record<string, string>;
    expect(cagrilar[0].adres).toBe("/komut/uygulama_bilgisi");
    expect(basliklar["X-Dengemat-Oturum"]).toBe("abc123");
    expect(location.hash).toBe("");
    expect(sessionStorage.getItem("dengemat.oturum")).toBe("abc123");
  });

  it("turns a refusal into a bilingual error", async () => {
    fetchTaklidi(new Response("bilinmeyen komut / unknown command: yok", { status: 422 }));
    const { komut } = await kopruYukle();
    // @ts-expect-error a name outside the table is refused by the engine too
    await expect(komut("yok")).rejects.toMatchObject({
      metin: { tr: "bilinmeyen komut: yok", en: "unknown command: yok" },
    });
  });

  it("writes raw bytes with the path percent-encoded", async () => {
    fetchTaklidi(new Response(JSON.stringify("/tmp/Bilanço (1).xlsx"), { status: 200 }));
    const { yolaYaz } = await kopruYukle();
    const yol = await yolaYaz(new Uint8Array([1, 2, 3]), "/tmp/Bilanço (1).xlsx");
    expect(yol).toBe("/tmp/Bilanço (1).xlsx");
    const basliklar = cagrilar[0].secenek.headers as Record<string, string>;
    expect(basliklar["dosya-yolu"]).toBe("%2Ftmp%2FBilan%C3%A7o%20(1).xlsx");
    expect(basliklar["Content-Type"]).toBe("application/octet-stream");
  });

  it.each([
    ["C:\\Users\\a\\Mizan.xlsx", "Mizan.xlsx"],
    ["/home/a/mizan.csv", "mizan.csv"],
    ["tek", "tek"],
  ])("sonParca(%s)", async (yol, beklenen) => {
    const { sonParca } = await kopruYukle();
    expect(sonParca(yol)).toBe(beklenen);
  });
});
