-- ---- Feasibility verdicts: their signed documents are stored as attached
-- files of kind "01", which opens as a PDF.
INSERT IGNORE INTO gen_extenc_archivos (Id_TArchivo, Descripcion, Extencion, Estado) VALUES
  ('01', 'DOCUMENTO PDF', 'PDF', 1);
