// The page of the "Semplice" skin: it reads the site's data files and lays them out.
// Texts in the data files are already HTML, so they go into the page as they are.

// The records of the data files: each keeps its values in order.
function qvrRecord() { return Array.prototype.slice.call(arguments); }
var Quotidiano = qvrRecord, IncontroA = qvrRecord, GiocatoreA = qvrRecord;
var F = qvrRecord, FE = qvrRecord, CP = qvrRecord, R = qvrRecord, B = qvrRecord;
var Competizione = qvrRecord, Divisione = qvrRecord, DivComp = qvrRecord, Girone = qvrRecord, Gruppo = qvrRecord;
var I = qvrRecord, C = qvrRecord, CC = qvrRecord, Z = qvrRecord, T = qvrRecord;
var AdOC = qvrRecord, AdOF = qvrRecord, AdOP = qvrRecord, Documento = qvrRecord;
var a;

// A variable of the data files; an element's id is never taken for one.
function qvrValore(nome, predefinito) {
  var v = window[nome];
  return typeof v === "undefined" || (typeof Element !== "undefined" && v instanceof Element) ? predefinito : v;
}

function qvrElenco(nome) {
  var arr = qvrValore(nome, []);
  var righe = [];
  for (var i = 1; i < arr.length; i++) if (arr[i]) righe.push(arr[i]);
  return righe;
}

// A number as the program writes it, with the decimal comma: with `decimali` decimals when
// given (the standings' sums have three), else with as few as it needs (a partial of 77,5).
function qvrNumero(v, decimali) {
  var testo = typeof decimali === "number" ? v.toFixed(decimali) : String(Math.round(v * 1000) / 1000);
  if (Number(testo) === 0) testo = testo.replace("-", "");
  return testo.replace(".", ",");
}

// A table; `decimali`, when given, holds the decimals of each column's numbers.
function qvrTabella(intestazioni, righe, decimali) {
  var h = "<table><tr>";
  for (var i = 0; i < intestazioni.length; i++) h += "<th>" + intestazioni[i] + "</th>";
  h += "</tr>";
  for (var r = 0; r < righe.length; r++) {
    h += "<tr>";
    for (var c = 0; c < righe[r].length; c++) {
      var v = righe[r][c];
      h += typeof v === "number" ? "<td class=\"num\">" + qvrNumero(v, decimali && decimali[c]) + "</td>"
                                 : "<td>" + v + "</td>";
    }
    h += "</tr>";
  }
  return h + "</table>";
}

function qvrAggiungi(id, html) {
  document.getElementById(id).insertAdjacentHTML("beforeend", html);
}

function qvrClassifiche() {
  var gironi = qvrElenco("arrGironi");
  var competizioni = qvrElenco("arrCompetizioni");
  var righe = qvrElenco("arrClassifica");
  for (var g = 0; g < gironi.length; g++) {
    var girone = gironi[g];
    var squadre = [];
    for (var r = 0; r < righe.length; r++)
      if (righe[r][1] === girone[0])
        squadre.push([righe[r][3], righe[r][4], righe[r][6], righe[r][7] + righe[r][10], righe[r][8] + righe[r][11],
                      righe[r][9] + righe[r][12], righe[r][23]]);
    if (squadre.length === 0) continue;
    var nomeComp = "", unicoGirone = false;
    for (var c = 0; c < competizioni.length; c++)
      if (competizioni[c][0] === girone[1]) {
        nomeComp = competizioni[c][1];
        unicoGirone = competizioni[c][2] === 1;
      }
    // A group left without a name (the wizard's cup rounds) is told by its number, as the
    // calendar names it where its teams go on ("1a Girone 6") and the program's standings
    // window lists it; a competition's only group needs no name.
    var nomeGirone = String(girone[3]).trim() ? girone[3] : unicoGirone ? "" : "Girone " + girone[0];
    qvrAggiungi("classifiche", "<h3>" + nomeComp + (nomeGirone ? " - " + nomeGirone : "") + "</h3>" +
      qvrTabella(["Pos.", "Squadra", "Punti", "V", "N", "P", "Somma parziali"], squadre, [0, 0, 0, 0, 0, 0, 3]));
  }
}

function qvrCalendario() {
  var incontri = qvrElenco("arrIncontri");
  var giornata = -1, righe = [], html = "";
  function chiudi() {
    if (righe.length) html += "<h3>Giornata " + giornata + " di Serie A</h3>" +
      qvrTabella(["Competizione", "Casa", "Fuori", "Risultato"], righe);
    righe = [];
  }
  for (var i = 0; i < incontri.length; i++) {
    var m = incontri[i];
    if (m[10] !== giornata) { chiudi(); giornata = m[10]; }
    var risultato = m[3] ? qvrNumero(m[17]) + " - " + qvrNumero(m[18]) +
      " (" + qvrNumero(m[21]) + " - " + qvrNumero(m[22]) + ")" : "";
    // As the program's calendar heads them: the competition, the fantasy matchday's name (a
    // cup's round), the group.
    righe.push([m[7] + (m[5] ? ": " + m[5] : "") + (m[9] ? " - " + m[9] : ""), m[15], m[16], risultato]);
  }
  chiudi();
  qvrAggiungi("calendario", html || "<p>Nessun incontro.</p>");
}

function qvrSquadre() {
  var squadre = qvrElenco("arrFantasquadre");
  var rose = qvrElenco("arrRose");
  var ruoli = ["P", "D", "C", "A"];
  for (var s = 0; s < squadre.length; s++) {
    var sq = squadre[s], giocatori = [];
    for (var r = 0; r < rose.length; r++)
      if (rose[r][0] === sq[0] && rose[r][5] === 0)
        giocatori.push([ruoli[rose[r][1]] || "", rose[r][2], rose[r][3], rose[r][7]]);
    qvrAggiungi("squadre", "<h3>" + sq[1] + "</h3><p>Presidente: " + sq[2] + " &middot; Crediti: " + sq[8] + "</p>" +
      qvrTabella(["Ruolo", "Giocatore", "Squadra", "Costo"], giocatori));
  }
}

function qvrDocumenti() {
  var documenti = qvrElenco("arrDocumenti"), righe = [];
  for (var d = 0; d < documenti.length; d++) {
    var doc = documenti[d];
    righe.push(["<a href=\"doc/" + encodeURIComponent(doc[4].replace(/&amp;/g, "&")) + "\">" + doc[4] + "</a>",
                doc[2], doc[3] + " Kb", doc[6]]);
  }
  qvrAggiungi("documenti", righe.length ? qvrTabella(["File", "Descrizione", "Dimensione", "Aggiornato"], righe)
                                        : "<p>Nessun documento pubblicato.</p>");
}

function qvrMostraSito() {
  var colori = { blu: "#1c3f8c", verde: "#1c7a3a", rosso: "#8c1c1c", grigio: "#555555" };
  var colore = colori[qvrValore("colore", "blu")] || colori.blu;
  document.documentElement.style.setProperty("--colore", colore);
  var nome = qvrValore("nomelega", "");
  document.title = nome.replace(/<[^>]*>/g, "");
  document.getElementById("qvrTitolo").innerHTML = nome;
  document.getElementById("qvrStagione").innerHTML = "Stagione " + qvrValore("anno", "") +
    " &middot; aggiornato al " + qvrValore("aggiornamento", "");
  document.getElementById("qvrBenvenuto").innerHTML = qvrValore("benvenuto", "");
  var webmaster = qvrValore("webmaster", "");
  document.getElementById("qvrPiede").innerHTML = "Sito generato da Quorvane" + (webmaster ? " &middot; webmaster: " + webmaster : "");
  qvrClassifiche();
  qvrCalendario();
  qvrSquadre();
  qvrDocumenti();
}
