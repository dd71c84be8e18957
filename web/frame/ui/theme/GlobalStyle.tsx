import { createGlobalStyle } from 'styled-components'
import { deployment } from '../../config/deployment'

/** Reset and the page's base look. */
export const ResetStyle = createGlobalStyle`
  *, *::before, *::after { box-sizing: border-box; }
  html, body, div, span, h1, h2, h3, h4, h5, h6, p, a, img, ul, ol, li, button, input, table, tr, td, th, form, label {
    margin: 0; padding: 0; border: 0; font-size: 100%; font-weight: inherit; vertical-align: baseline;
  }
  button, input { font: inherit; }
  ol, ul { list-style: none; }
  a { color: inherit; text-decoration: none; }
  button { cursor: pointer; background: none; color: inherit; }
`

/** Fonts, body, canvas placement, inputs and scrollbars. */
export const GlobalStyle = createGlobalStyle`
  @font-face {
    font-family: 'Basel';
    src: url('/fonts/Basel-Grotesk-Book.woff2') format('woff2');
    font-weight: 485;
    font-style: normal;
    font-display: swap;
  }
  @font-face {
    font-family: 'Orbitron';
    font-style: normal;
    font-weight: 400 900;
    font-display: swap;
    src: url('${deployment.services.orbitronFontFile ?? ''}') format('woff2');
    unicode-range: U+0000-00FF, U+0131, U+0152-0153, U+02BB-02BC, U+02C6, U+02DA, U+02DC, U+0304, U+0308, U+0329, U+2000-206F, U+2074, U+20AC, U+2122, U+2191, U+2193, U+2212, U+2215, U+FEFF, U+FFFD;
  }
  html { scroll-behavior: smooth; }
  * { font-family: 'Orbitron', sans-serif; letter-spacing: 0.05em; }
  body {
    font-size: 16px;
    min-height: 100vh;
    color: #fff;
    background: radial-gradient(circle, rgba(15, 43, 43, 1) 0%, rgba(5, 2, 2, 1) 64%);
    background-attachment: fixed;
    text-align: center;
  }
  canvas {
    position: fixed;
    inset: 0;
    width: 100vw !important;
    height: 100vh !important;
    z-index: -1;
    pointer-events: none;
    box-shadow: 0 0 10px rgba(0, 0, 0, 0.1);
  }
  #__next { position: relative; z-index: 1; }
  input[type='number']::-webkit-inner-spin-button,
  input[type='number']::-webkit-outer-spin-button { -webkit-appearance: none; margin: 0; }
  input[type='number'] { -moz-appearance: textfield; }
  input[type='range'] { -webkit-appearance: none; appearance: none; background: transparent; }
  ::-webkit-scrollbar { width: 8px; height: 8px; }
  ::-webkit-scrollbar-thumb { background: var(--colors-textSubtle); border-radius: 8px; }
`
