import { render } from "preact";
import { Uygulama } from "./app/Uygulama";
import "./app/uygulama.css";

render(<Uygulama />, document.getElementById("uygulama")!);
