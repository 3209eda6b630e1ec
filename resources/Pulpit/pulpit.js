// The desktop page's own script: the colours of the statistics bars, the
// bars widening to their width, and the statistics menu.
(function () {
  "use strict";

  // Ten colours of the bars; kind 1 is the colour under the mouse, any
  // other kind the bar's own colour.
  var KOLORY = [
    ["#4f86c6", "#3a6da8"], ["#e07b39", "#c2622a"], ["#5aa469", "#438552"],
    ["#c95b7a", "#aa4562"], ["#8e6cc2", "#7352a6"], ["#3fa7a3", "#2e8985"],
    ["#d1a23c", "#b0862b"], ["#6c8aa6", "#55718b"], ["#b5655a", "#964f45"],
    ["#7fa34a", "#668a36"]
  ];

  window.getColor = function (kind, nr) {
    var i = Math.abs(parseInt(nr, 10) || 0) % KOLORY.length;
    return kind === 1 ? KOLORY[i][1] : KOLORY[i][0];
  };

  function paski() {
    var wszystkie = document.querySelectorAll(".stat_bar, .stat_bar_no_anim");
    for (var i = 0; i < wszystkie.length; i++) {
      var p = wszystkie[i];
      p.style.backgroundColor = window.getColor(3, p.getAttribute("nr"));
    }
    var animowane = document.querySelectorAll(".stat_bar");
    // One frame at width 0 first, so the transition has a start.
    window.requestAnimationFrame(function () {
      window.requestAnimationFrame(function () {
        for (var j = 0; j < animowane.length; j++) {
          var w = parseInt(animowane[j].getAttribute("maxW"), 10) || 0;
          animowane[j].style.width = Math.max(0, Math.min(100, w)) + "%";
        }
      });
    });
  }

  function menu() {
    var przyciski = document.querySelectorAll('[data-toggle="dropdown"]');
    for (var i = 0; i < przyciski.length; i++) {
      przyciski[i].addEventListener("click", function (e) {
        var lista = this.parentNode.querySelector(".dropdown-menu");
        if (lista) {
          var otwarte = lista.classList.toggle("show");
          this.setAttribute("aria-expanded", otwarte ? "true" : "false");
        }
        e.stopPropagation();
      });
    }
    document.addEventListener("click", function () {
      var otwarte = document.querySelectorAll(".dropdown-menu.show");
      for (var k = 0; k < otwarte.length; k++)
        otwarte[k].classList.remove("show");
    });
  }

  document.addEventListener("DOMContentLoaded", function () {
    paski();
    menu();
  });
})();
