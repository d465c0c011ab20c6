// Imports a 150,000-row trial balance through the window's command channel
// and watches the page meanwhile: whether a quick command asked after it is
// answered first, how many frames were drawn while it ran (and the longest
// pause, for information: a busy machine stretches it), and whether the
// progress bar showed. Reports through window.dengematBetikSonucu.
(async () => {
  const satirlar = ["Hesap Kodu;Hesap Adı;Borç;Alacak;Borç Bakiye;Alacak Bakiye"];
  for (let i = 0; i < 150000; i++) {
    const kod = `120.${String(Math.floor(i / 1000)).padStart(3, "0")}.${String(i).padStart(6, "0")}`;
    satirlar.push(`${kod};Müşteri ${i};${i},50;0,25;${i},25;0,00`);
  }
  const govde = new TextEncoder().encode(satirlar.join("\n"));
  let son = performance.now();
  let enBuyukAra = 0;
  let cubukGoruldu = false;
  let calisiyor = true;
  let kareler = 0;
  const kare = (an) => {
    enBuyukAra = Math.max(enBuyukAra, an - son);
    kareler++;
    son = an;
    if (document.querySelector("[data-testid=ilerleme]")) cubukGoruldu = true;
    if (calisiyor) requestAnimationFrame(kare);
  };
  await new Promise((coz) => requestAnimationFrame((an) => { son = an; coz(); }));
  requestAnimationFrame(kare);
  const baslangic = performance.now();
  const sira = [];
  const uzun = fetch("/komut/mizan_oku", {
    method: "POST",
    headers: { "Content-Type": "application/octet-stream", "Dosya-Adi": "buyuk.csv" },
    body: govde,
  }).then((c) => (sira.push("ice-aktarma"), c));
  // Asked once the import shows progress (or after 20 s without it).
  for (let i = 0; i < 2000 && !cubukGoruldu; i++) await new Promise((coz) => setTimeout(coz, 10));
  const kisa = fetch("/komut/uygulama_bilgisi", { method: "POST", body: "{}" }).then((c) =>
    sira.push("kisa"),
  );
  const cevap = await uzun;
  await kisa;
  const okuma = await cevap.json();
  const sure = performance.now() - baslangic;
  // One more frame so the pause that ends with the answer is counted.
  await new Promise((coz) => requestAnimationFrame(() => coz()));
  calisiyor = false;
  window.dengematBetikSonucu = JSON.stringify({
    durum: cevap.status,
    satir: okuma?.onizleme?.satirSayisi ?? null,
    sure: Math.round(sure),
    enBuyukAra: Math.round(enBuyukAra),
    cubukGoruldu,
    kareler,
    sira,
  });
})().catch((e) => {
  window.dengematBetikSonucu = JSON.stringify({ hata: String(e) });
});
